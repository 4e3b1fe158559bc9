// Quoting user-given text in error lines without breaking the one-line-per-line output.
#pragma once

#include <string>
#include <string_view>

namespace kanzaro::cli {

// The text with every control character (C0, DEL and the C1 range
// U+0080..U+009F), every invisible or direction-changing format character
// (U+200B..U+200F, U+202A..U+202E, U+2066..U+2069, U+FEFF) and every byte
// that is not part of well-formed UTF-8 written as \xNN, one escape per byte,
// so an echoed name can neither end the line, drive the terminal nor hide or
// reorder what the line shows. Other characters pass unchanged.
std::string PrintableText(std::string_view text);
// The same appended to `out`.
void AppendPrintableText(std::string_view text, std::string& out);

}  // namespace kanzaro::cli
