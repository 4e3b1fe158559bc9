// Escaping of control and invisible characters and broken UTF-8 in echoed user text.
#include "cli/encoding/printable_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "cli/encoding/escaped_code_points.h"
#include "text/utf8.h"

namespace kanzaro::cli {
namespace {

constexpr char32_t kPlaneSize = 0x10000;

// The table's basic multilingual plane as one bit a code point (8 KiB), made
// at compile time: Japanese text is looked up in a step, not a search.
constexpr auto kEscapedInPlane0 = [] {
  std::array<std::uint64_t, kPlaneSize / 64> bits{};
  for (const CodePointRange& range : kEscapedCodePoints) {
    for (char32_t c = range.first; c <= range.last && c < kPlaneSize; ++c) {
      bits[c / 64] |= std::uint64_t{1} << (c % 64);
    }
  }
  return bits;
}();

// Whether the code point is one of those that end a line, drive a terminal,
// hide or reorder what a line shows, or that a reader may not know at all:
// the generated table, by Unicode property.
bool IsEscaped(char32_t code_point) {
  if (code_point < kPlaneSize) return (kEscapedInPlane0[code_point / 64] >> (code_point % 64)) & 1;
  const auto* after =
      std::upper_bound(std::begin(kEscapedCodePoints), std::end(kEscapedCodePoints), code_point,
                       [](char32_t c, const CodePointRange& range) { return c < range.first; });
  return after != std::begin(kEscapedCodePoints) && code_point <= std::prev(after)->last;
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
    const auto [code_point, length] = text::DecodeUtf8(text, at);
    if (length == 0) {
      AppendEscaped(text.substr(at, 1), printable);  // resynchronise at the next byte
      ++at;
      continue;
    }
    const std::string_view sequence = text.substr(at, length);
    if (IsEscaped(code_point)) {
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
