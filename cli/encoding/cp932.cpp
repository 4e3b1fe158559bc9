// CP932 by the program's own table.
#include "cli/encoding/cp932.h"

#include <array>
#include <cstdint>
#include <vector>

#include "cli/encoding/cp932_table.h"
#include "text/utf8.h"

namespace kanzaro::cli {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr unsigned kFirstHalfWidthByte = 0xA1;
constexpr unsigned kLastHalfWidthByte = 0xDF;
constexpr char32_t kFirstHalfWidth = 0xFF61;
constexpr char32_t kFirstUserDefined = 0xE000;
constexpr std::size_t kFirstUserDefinedPointer = 8836;  // lead byte 0xF0, second 0x40
constexpr std::size_t kLastUserDefinedPointer = 10715;  // lead byte 0xF9, second 0xFC
constexpr std::size_t kTrailsPerLead = 188;
constexpr std::size_t kLeadBytes = 60;  // 0x81-0x9F and 0xE0-0xFC

bool IsLeadByte(unsigned byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
bool IsSecondByte(unsigned byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// WHATWG's pointer: the position of a two-byte sequence in the index.
std::size_t Pointer(unsigned lead, unsigned second) {
  return (lead - (lead < 0xA0 ? 0x81 : 0xC1)) * kTrailsPerLead + second -
         (second < 0x7F ? 0x40 : 0x41);
}

struct Tables {
  std::vector<char16_t> decode;       // by pointer; 0 where there is none
  std::vector<std::uint16_t> encode;  // by code point; 0 where there is none
};

const Tables& Cp932Tables() {
  static const Tables tables = [] {
    Tables t{std::vector<char16_t>(kLeadBytes * kTrailsPerLead, 0),
             std::vector<std::uint16_t>(0x10000, 0)};
    for (const Cp932Pair& pair : kCp932Pairs) {
      const unsigned lead = pair.bytes >> 8;
      t.decode[Pointer(lead, pair.bytes & 0xFF)] = pair.code_point;
      // The rows are in byte order: the first form of a character is kept.
      const bool nec_selected = lead == 0xED || lead == 0xEE;
      if (!nec_selected && t.encode[pair.code_point] == 0) t.encode[pair.code_point] = pair.bytes;
    }
    return t;
  }();
  return tables;
}

// The character of the sequence at `at`, and the number of bytes it takes.
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte <= 0x80) return {byte, 1};
  if (byte >= kFirstHalfWidthByte && byte <= kLastHalfWidthByte) {
    return {kFirstHalfWidth + (byte - kFirstHalfWidthByte), 1};
  }
  if (!IsLeadByte(byte) || at + 1 >= text.size()) return {kReplacement, 1};
  const auto second = static_cast<unsigned char>(text[at + 1]);
  if (!IsSecondByte(second)) return {kReplacement, 1};
  const std::size_t pointer = Pointer(byte, second);
  if (pointer >= kFirstUserDefinedPointer && pointer <= kLastUserDefinedPointer) {
    return {kFirstUserDefined + static_cast<char32_t>(pointer - kFirstUserDefinedPointer), 2};
  }
  const std::vector<char16_t>& decode = Cp932Tables().decode;
  if (decode[pointer] != 0) return {decode[pointer], 2};
  // An ASCII second byte is read again as itself.
  return {kReplacement, second < 0x80 ? 1 : 2};
}

// The bytes that read back as `code_point`; 0 when there are none.
unsigned EncodeExactly(char32_t code_point) {
  if (code_point <= 0x80) return code_point;
  if (code_point >= kFirstHalfWidth &&
      code_point <= kFirstHalfWidth + (kLastHalfWidthByte - kFirstHalfWidthByte)) {
    return static_cast<unsigned>(code_point - kFirstHalfWidth) + kFirstHalfWidthByte;
  }
  return code_point < 0x10000 ? Cp932Tables().encode[code_point] : 0;
}

// The forms WHATWG's encoder gives characters that have no bytes of their own.
unsigned EncodeLookAlike(char32_t code_point) {
  switch (code_point) {
    case 0x00A5:
      return 0x5C;
    case 0x203E:
      return 0x7E;
    case 0x2212:
      return 0x817C;
    default:
      return 0;
  }
}

void AppendBytes(unsigned bytes, std::string& out) {
  if (bytes > 0xFF) out += static_cast<char>(bytes >> 8);
  out += static_cast<char>(bytes & 0xFF);
}

void AppendJsonEscape(char32_t code_point, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto unit = [&out](unsigned value) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
  };
  if (code_point < 0x10000) {
    unit(code_point);
    return;
  }
  const unsigned offset = code_point - 0x10000;
  unit(0xD800 + (offset >> 10));
  unit(0xDC00 + (offset & 0x3FF));
}

}  // namespace

std::string Cp932ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3 / 2);
  for (std::size_t at = 0; at < text.size();) {
    const auto [code_point, length] = DecodeAt(text, at);
    text::AppendUtf8(out, code_point);
    at += length;
  }
  return out;
}

std::string Utf8ToCp932(std::string_view text, Cp932Fallback fallback) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto [code_point, length] = text::DecodeUtf8(text, at);
    if (length == 0) {
      out += '?';
      ++at;
      continue;
    }
    at += length;
    if (const unsigned bytes = EncodeExactly(code_point); bytes != 0 || code_point == 0) {
      AppendBytes(bytes, out);
    } else if (fallback == Cp932Fallback::kJsonEscape) {
      AppendJsonEscape(code_point, out);
    } else if (const unsigned look_alike = EncodeLookAlike(code_point); look_alike != 0) {
      AppendBytes(look_alike, out);
    } else {
      out += '?';
    }
  }
  return out;
}

}  // namespace kanzaro::cli
