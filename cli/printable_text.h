// Quoting user-given text in error lines without breaking the one-line-per-line output.
#pragma once

#include <string>
#include <string_view>

namespace kanzaro::cli {

// The text with control characters written as \xNN, so an echoed name can
// neither end the line nor move the cursor.
std::string PrintableText(std::string_view text);

}  // namespace kanzaro::cli
