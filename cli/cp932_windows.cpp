// CP932 through the Windows code-page API.
#include <windows.h>

#include <cstddef>
#include <string>

#include "cli/cp932.h"

namespace kanzaro::cli {
namespace {

constexpr UINT kCp932 = 932;

// Lead bytes of CP932's two-byte characters.
bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// One character's bytes as UTF-16, or nothing when they are not CP932.
std::wstring Decode(std::string_view bytes) {
  std::wstring wide(bytes.size() + 1, L'\0');
  const int length = MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, bytes.data(),
                                         static_cast<int>(bytes.size()), wide.data(),
                                         static_cast<int>(wide.size()));
  wide.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return wide;
}

std::string ToUtf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length,
                      nullptr, nullptr);
  return text;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view text) {
  std::wstring wide = Decode(text);
  if (!wide.empty() || text.empty()) return ToUtf8(wide);
  // Something is not CP932: character by character, each bad byte U+FFFD,
  // as iconv gives it.
  std::wstring pieces;
  for (std::size_t at = 0; at < text.size();) {
    const bool pair = IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size();
    const std::wstring piece = Decode(text.substr(at, pair ? 2 : 1));
    if (!piece.empty()) {
      pieces += piece;
      at += pair ? 2 : 1;
    } else {
      pieces += L'\xFFFD';
      ++at;
    }
  }
  return ToUtf8(pieces);
}

std::string Utf8ToCp932(std::string_view text) {
  if (text.empty()) return {};
  // Bytes that are not UTF-8 become U+FFFD here and '?' below.
  const int units =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), units);
  // No best fit: a character CP932 lacks is '?', not a look-alike.
  const int length = WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), units, nullptr,
                                         0, "?", nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), units, bytes.data(), length, "?",
                      nullptr);
  return bytes;
}

}  // namespace kanzaro::cli
