// Code point mapping for NormalizeName, and the case rule of name matching.
#include "cli/names/name_normalization.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "text/ascii.h"
#include "text/utf8.h"

namespace kanzaro::cli {
namespace {

// Full-width katakana for U+FF66..U+FF9D, in order; the half-width sound
// marks U+FF9E and U+FF9F are composed with the kana before them.
constexpr char32_t kHalfWidthKatakana[] = {
    0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3,  // ｦ..ｯ
    0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1,  // ｰ..ｹ
    0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6,  // ｺ..ﾃ
    0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8,  // ﾄ..ﾍ
    0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,  // ﾎ..ﾗ
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3,                                  // ﾘ..ﾝ
};
constexpr char32_t kHalfWidthVoicedMark = 0xFF9E;
constexpr char32_t kHalfWidthSemiVoicedMark = 0xFF9F;
constexpr char32_t kCombiningVoicedMark = 0x3099;
constexpr char32_t kCombiningSemiVoicedMark = 0x309A;
constexpr char32_t kKatakanaMiddleDot = 0x30FB;

struct Expansion {
  char32_t from;
  std::u32string_view to;
};

// Characters that stand for several: the symbols and the CJK unit squares.
constexpr Expansion kExpansions[] = {
    {0x2103, U"\u00B0C"}, {0x2109, U"\u00B0F"}, {0x339C, U"mm"},  {0x339D, U"cm"},
    {0x339E, U"km"},      {0x339F, U"mm2"},     {0x33A0, U"cm2"}, {0x33A1, U"m2"},
    {0x33A3, U"mm3"},     {0x33A4, U"cm3"},     {0x33A5, U"m3"},  {0x33A9, U"Pa"},
    {0x33AA, U"kPa"},     {0x33AB, U"MPa"},     {0x33C4, U"cc"},  {0x338F, U"kg"},
    {0x3396, U"mL"},      {0x33AD, U"rad"},     {0x33CC, U"in"},  {0x33CE, U"KM"},
};

// One character for one.
char32_t SingleMapping(char32_t c) {
  if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFEE0;  // full-width ASCII
  if (c >= 0xFF66 && c <= 0xFF9D) return kHalfWidthKatakana[c - 0xFF66];
  if (c >= 0x2080 && c <= 0x2089) return U'0' + (c - 0x2080);  // subscript digits
  if (c >= 0x2074 && c <= 0x2079) return U'4' + (c - 0x2074);  // superscript 4..9
  switch (c) {
    case 0x3000:  // ideographic space
    case 0x00A0:  // no-break space
      return U' ';
    case 0xFF61:
      return 0x3002;  // ｡
    case 0xFF62:
      return 0x300C;  // ｢
    case 0xFF63:
      return 0x300D;  // ｣
    case 0xFF64:
      return 0x3001;  // ､
    case 0x00BA:      // masculine ordinal and ring above, typed for the degree sign
    case 0x02DA:
      return 0x00B0;
    case 0x00B7:
    case 0x2022:  // bullet, typed for the middle dot
    case 0x2219:
    case 0x22C5:
    case 0xFF65:
      return kKatakanaMiddleDot;
    case 0x00B9:
      return U'1';
    case 0x00B2:
      return U'2';
    case 0x00B3:
      return U'3';
    case 0x2070:
      return U'0';
    case 0x207B:
      return U'-';  // superscript minus
    case 0x212A:
      return U'K';  // Kelvin sign
    case 0x00B5:
      return 0x03BC;  // micro sign to Greek mu
    case 0x2215:
    case 0x2044:
      return U'/';
    case kHalfWidthVoicedMark:
      return kCombiningVoicedMark;
    case kHalfWidthSemiVoicedMark:
      return kCombiningSemiVoicedMark;
    default:
      return c;
  }
}

bool IsInList(char32_t c, std::u32string_view list) {
  return list.find(c) != std::u32string_view::npos;
}

// The kana with its sound mark, or 0 when the two do not compose.
char32_t Composed(char32_t kana, char32_t mark) {
  constexpr std::u32string_view kVoicedByNext =
      U"\u30AB\u30AD\u30AF\u30B1\u30B3\u30B5\u30B7\u30B9\u30BB\u30BD\u30BF\u30C1\u30C4\u30C6"
      U"\u30C8\u30CF\u30D2\u30D5\u30D8\u30DB";
  constexpr std::u32string_view kHaRow = U"\u30CF\u30D2\u30D5\u30D8\u30DB";
  if (mark == kCombiningVoicedMark) {
    if (IsInList(kana, kVoicedByNext)) return kana + 1;
    if (kana == 0x30A6) return 0x30F4;  // ヴ
    if (kana == 0x30EF) return 0x30F7;  // ヷ
    if (kana == 0x30F2) return 0x30FA;  // ヺ
  } else if (mark == kCombiningSemiVoicedMark && IsInList(kana, kHaRow)) {
    return kana + 2;
  }
  return 0;
}

}  // namespace

std::string NormalizeName(std::string_view name) {
  std::u32string mapped;
  for (std::size_t at = 0; at < name.size();) {
    const auto [point, length] = text::DecodeUtf8(name, at);
    if (length == 0) return std::string(name);
    const char32_t c = point;  // a structured binding cannot be captured in C++20
    at += length;
    const auto* expansion = std::find_if(std::begin(kExpansions), std::end(kExpansions),
                                         [c](const Expansion& e) { return e.from == c; });
    if (expansion != std::end(kExpansions)) {
      mapped += expansion->to;
      continue;
    }
    const char32_t single = SingleMapping(c);
    const char32_t composed = mapped.empty() ? 0 : Composed(mapped.back(), single);
    if (composed != 0) {
      mapped.back() = composed;
    } else {
      mapped += single;
    }
  }
  std::string normalized;
  normalized.reserve(name.size());
  for (const char32_t c : mapped) text::AppendUtf8(normalized, c);
  return normalized;
}

bool TypedNameMatches(std::string_view typed, std::string_view name) {
  if (typed.size() != name.size()) return false;
  const auto is_lower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto is_upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  const bool has_lowercase = std::any_of(typed.begin(), typed.end(), is_lower);
  // "Mile", "Kelvin": a capital at the start of a word in lowercase.
  const bool capitalised = !typed.empty() && std::none_of(typed.begin() + 1, typed.end(), is_upper);
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char a = typed[i];
    const char b = name[i];
    if (a == b) continue;
    if (!text::IsAsciiLetter(a) || text::AsciiLower(a) != text::AsciiLower(b)) return false;
    // milli against mega
    if (a == 'm' || (a == 'M' && has_lowercase && !(i == 0 && capitalised))) return false;
  }
  return true;
}

}  // namespace kanzaro::cli
