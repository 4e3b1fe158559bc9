// Text in the code page of Japanese Windows, CP932 (Shift_JIS with Microsoft's
// additions), to and from UTF-8. The seam: cp932_posix.cpp converts through
// iconv, cp932_windows.cpp through MultiByteToWideChar and WideCharToMultiByte;
// both give the same bytes for the same text.
#pragma once

#include <string>
#include <string_view>

namespace kanzaro::cli {

// Bytes that are not CP932 each become U+FFFD.
std::string Cp932ToUtf8(std::string_view text);

// Characters that CP932 lacks, and bytes that are not UTF-8, each become '?'.
std::string Utf8ToCp932(std::string_view text);

}  // namespace kanzaro::cli
