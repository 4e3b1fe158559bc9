// Decimal digits eight at a time, as one 64-bit word of ASCII: a handful of
// multiplications instead of a division per digit.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace kanzaro {

// The eight digits of value < 10^8, leading zeros included, as the bytes of a
// word in memory order (the first digit in the lowest byte).
inline std::uint64_t EightDigitsAscii(std::uint32_t value) {
  // Four lanes of 16 bits, then eight of 8: each step splits every lane in
  // two with a multiply-shift that is exact below the lane's bound (x / 100
  // for x < 10^4, x / 10 for x < 100) and cannot carry into the next lane.
  const std::uint32_t high = value / 10000;
  std::uint64_t lanes = high | (std::uint64_t{value - high * 10000} << 32);
  const std::uint64_t hundreds = ((lanes * 10486) >> 20) & 0x0000007F0000007FULL;
  lanes = ((lanes - hundreds * 100) << 16) | hundreds;
  const std::uint64_t tens = ((lanes * 103) >> 10) & 0x000F000F000F000FULL;
  lanes = ((lanes - tens * 10) << 8) | tens;
  return lanes + 0x3030303030303030ULL;
}

inline void StoreEightDigits(std::uint32_t value, char* out) {
  const std::uint64_t ascii = EightDigitsAscii(value);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &ascii, 8);
  } else {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<char>(ascii >> (8 * i));
  }
}

// 8 * chunks digits of value < 10^(8 * chunks), leading zeros included;
// 1 <= chunks <= 3.
inline void WriteDigitChunks(std::uint64_t value, int chunks, char* out) {
  constexpr std::uint64_t kEightDigits = 100'000'000;
  for (int chunk = chunks - 1; chunk >= 0; --chunk) {
    const std::uint64_t rest = value / kEightDigits;
    StoreEightDigits(static_cast<std::uint32_t>(value - rest * kEightDigits), out + 8 * chunk);
    value = rest;
  }
}

// The zeros at the end of what WriteDigitChunks wrote, a word at a time.
inline int TrailingZeroDigits(const char* chunks_begin, int chunks) {
  constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
  int zeros = 0;
  for (int chunk = chunks - 1; chunk >= 0; --chunk) {
    std::uint64_t word = 0;
    std::memcpy(&word, chunks_begin + 8 * chunk, 8);
    word ^= kZeros;  // a byte per digit, zero for a '0'
    if constexpr (std::endian::native == std::endian::little) {
      if (word != 0) return zeros + std::countl_zero(word) / 8;
    } else {
      if (word != 0) return zeros + std::countr_zero(word) / 8;
    }
    zeros += 8;
  }
  return zeros;
}

}  // namespace kanzaro
