// Escaping of control characters and broken UTF-8 in echoed user text.
#include "cli/printable_text.h"

#include <cstddef>

#include "text/utf8.h"

namespace kanzaro::cli {
namespace {

// C0 controls, DEL and the C1 controls U+0080..U+009F (UTF-8 C2 80..C2 9F),
// which terminals obey as escape sequences; and the invisible and
// direction-changing format characters U+200B..U+200F, U+202A..U+202E,
// U+2066..U+2069 and U+FEFF, which hide or reorder what a line shows.
bool IsEscaped(std::string_view sequence) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(sequence[k]); };
  switch (sequence.size()) {
    case 1:
      return byte(0) < 0x20 || byte(0) == 0x7F;
    case 2:
      return byte(0) == 0xC2 && byte(1) <= 0x9F;
    case 3:
      if (byte(0) == 0xEF) return byte(1) == 0xBB && byte(2) == 0xBF;
      if (byte(0) != 0xE2) return false;
      if (byte(1) == 0x80) {
        return (byte(2) >= 0x8B && byte(2) <= 0x8F) || (byte(2) >= 0xAA && byte(2) <= 0xAE);
      }
      return byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9;
    default:
      return false;
  }
}

void AppendEscaped(std::string_view bytes, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
}

}  // namespace

void AppendPrintableText(std::string_view text, std::string& printable) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = text::DecodeUtf8(text, at).second;
    if (length == 0) {
      AppendEscaped(text.substr(at, 1), printable);  // resynchronise at the next byte
      ++at;
      continue;
    }
    const std::string_view sequence = text.substr(at, length);
    if (IsEscaped(sequence)) {
      AppendEscaped(sequence, printable);
    } else {
      printable += sequence;
    }
    at += length;
  }
}

std::string PrintableText(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  AppendPrintableText(text, printable);
  return printable;
}

}  // namespace kanzaro::cli
