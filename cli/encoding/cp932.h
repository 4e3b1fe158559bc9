// Text in the code page of Japanese Windows, CP932 (Shift_JIS with Microsoft's
// additions), to and from UTF-8, by one table of the program's own
// (cli/encoding/cp932_table.h), so that every platform gives the same bytes.
//
// Reading follows WHATWG's Shift_JIS decoder, which is Windows' table: 0x5C
// is the backslash and 0x7E the tilde, 0xA1-0xDF half-width katakana, lead
// bytes 0xF0-0xF9 the user-defined characters U+E000..U+E757. 0xA0 and
// 0xFD-0xFF, which Windows alone maps into the private-use area, are no
// characters. Writing takes for each character the first of its byte forms
// in byte order, leaving out the NEC-selected duplicates of the IBM
// extensions (lead bytes 0xED and 0xEE) and the user-defined area, as Windows
// and WHATWG do.
#pragma once

#include <string>
#include <string_view>

namespace kanzaro::cli {

// How Utf8ToCp932 writes a character whose bytes would not read back as it.
enum class Cp932Fallback {
  // '?', but U+00A5 (¥) as 0x5C, U+203E (‾) as 0x7E and U+2212 (−) as 0x817C
  // (－), as WHATWG's encoder and Windows' best fit write them: the forms a
  // Japanese reader sees.
  kQuestionMark,
  // \uXXXX (a pair of them beyond U+FFFF), for JSON, whose strings must keep
  // what they hold: ¥ as 0x5C would read back as a backslash.
  kJsonEscape,
};

// Bytes that are not CP932 each become U+FFFD; an unmapped second byte that
// is ASCII is read again on its own, so a line end is never swallowed.
std::string Cp932ToUtf8(std::string_view text);

// Characters that CP932 lacks as `fallback` says; bytes that are not UTF-8
// each become '?'.
std::string Utf8ToCp932(std::string_view text,
                        Cp932Fallback fallback = Cp932Fallback::kQuestionMark);

}  // namespace kanzaro::cli
