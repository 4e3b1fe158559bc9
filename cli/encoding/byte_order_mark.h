// The byte-order marks an input may start with.
#pragma once

#include <string_view>

namespace kanzaro::cli {

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

enum class InputMark {
  kNone,     // none: the text starts at once
  kPartial,  // too few bytes yet to tell (a UTF-8 mark's first one or two)
  kUtf8,     // a UTF-8 mark, no part of the text
  kUtf16,    // a UTF-16 mark, either byte order: text the program does not read
};

// What the first bytes of an input say; `complete` when no more will come.
inline InputMark MarkAtStart(std::string_view start, bool complete) {
  if (start.starts_with(kUtf8Mark)) return InputMark::kUtf8;
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) return InputMark::kUtf16;
  if (!complete && !start.empty() && kUtf8Mark.starts_with(start)) return InputMark::kPartial;
  if (!complete && start == "\xFF") return InputMark::kPartial;
  if (!complete && start == "\xFE") return InputMark::kPartial;
  return InputMark::kNone;
}

}  // namespace kanzaro::cli
