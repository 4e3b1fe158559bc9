// Quoting user-given text in error lines without breaking the one-line-per-line output.
#pragma once

#include <string>
#include <string_view>

namespace kanzaro::cli {

// The text with every character of the general categories Cc, Cf, Zl, Zp,
// Co and Cn, every default-ignorable code point (cli/encoding/escaped_code_points.h,
// generated from the Unicode data) and every byte that is not part of
// well-formed UTF-8 written as \xNN, one escape per byte, so an echoed name
// can neither end the line, drive the terminal nor hide or reorder what the
// line shows. Other characters pass unchanged.
std::string PrintableText(std::string_view text);
// The same appended to `out`.
void AppendPrintableText(std::string_view text, std::string& out);

}  // namespace kanzaro::cli
