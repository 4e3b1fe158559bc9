// Exact conversion between doubles and decimals, both ways correctly rounded
// with ties to even on the exact values, without the C++ library's
// floating-point to_chars / from_chars: the same bytes on every toolchain.
#pragma once

#include <cstdint>
#include <string_view>

namespace kanzaro {

inline constexpr int kMaxRoundedDigits = 17;  // enough to name any double

// A positive decimal significand * 10^(exponent - digits + 1) with exactly
// `digits` digits in significand.
struct RoundedDecimal {
  std::uint64_t significand = 0;  // 10^(digits-1) <= significand < 10^digits
  int exponent = 0;               // the power of ten of the first digit
  int direction = 0;  // -1 rounded toward zero, +1 away from it, 0 exact
};

// |value| rounded to `digits` significant digits. Preconditions: value is
// finite and not zero; 1 <= digits <= kMaxRoundedDigits. `direction` may say
// +1 for a whole number the rounding kept as it was, never 0 for a change.
RoundedDecimal RoundToDigits(double value, int digits);

// significand * 10^exponent rounded to the nearest double: 0 below half the
// smallest subnormal, infinity from the largest double's upper half-way point.
double DecimalToDouble(std::uint64_t significand, long long exponent);

// The same for a decimal of any length: `digits` holds only '0' to '9'.
double DigitsToDouble(std::string_view digits, long long exponent);

// 10^n for 0 <= n <= 19.
std::uint64_t PowerOfTen(int n);

// The decimal digits of `value`, most significant first, at `out`; returns
// their count (1 for zero). `out` has room for 20.
int WriteDigits(std::uint64_t value, char* out);

// Exactly `count` digits of `value` < 10^count, leading zeros included.
void WriteFixedDigits(std::uint64_t value, int count, char* out);

}  // namespace kanzaro
