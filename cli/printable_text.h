// Quoting user-given text in error lines without breaking the one-line-per-line output.
#pragma once

#include <string>
#include <string_view>

namespace kanzaro::cli {

// The text with every control character (C0, DEL and the C1 range
// U+0080..U+009F) and every byte that is not part of well-formed UTF-8
// written as \xNN, one escape per byte, so an echoed name can neither end the
// line nor drive the terminal. Other characters pass unchanged.
std::string PrintableText(std::string_view text);
// The same appended to `out`.
void AppendPrintableText(std::string_view text, std::string& out);

// Whether `text` is well-formed UTF-8 throughout.
bool IsWellFormedUtf8(std::string_view text);

}  // namespace kanzaro::cli
