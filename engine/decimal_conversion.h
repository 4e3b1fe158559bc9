// Exact conversion between doubles and decimals, both ways correctly rounded
// with ties to even on the exact values, without the C++ library's
// floating-point to_chars / from_chars: the same bytes on every toolchain.
#pragma once

#include <cfloat>
#include <cstdint>
#include <string_view>

namespace kanzaro {

inline constexpr int kMaxRoundedDigits = 17;  // enough to name any double

// A positive decimal significand * 10^(exponent - digits + 1) with exactly
// `digits` digits in significand.
struct RoundedDecimal {
  std::uint64_t significand = 0;  // 10^(digits-1) <= significand < 10^digits
  int exponent = 0;               // the power of ten of the first digit
  int direction = 0;              // -1 rounded toward zero, +1 away from it, 0 exact (or either)
};

// |value| rounded to `digits` significant digits. Preconditions: value is
// finite and not zero; 1 <= digits <= kMaxRoundedDigits. `direction` is
// right whenever the decimal differs from the value.
RoundedDecimal RoundToDigits(double value, int digits);

namespace decimal_conversion_detail {

// Whole powers of ten that a double holds exactly.
inline constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// significand * 10^exponent when both factors are exact doubles: one
// correctly rounded operation. Only where doubles are evaluated as doubles.
inline bool ExactProduct(std::uint64_t significand, long long exponent, double& value) {
#if FLT_EVAL_METHOD == 0
  if (significand > (std::uint64_t{1} << 53) || exponent < -22 || exponent > 22) return false;
  // Through the signed type, which it fits: one instruction on x86-64, where
  // an unsigned 64-bit conversion takes several.
  const double whole = static_cast<double>(static_cast<std::int64_t>(significand));
  const double power = kExactPowers[exponent < 0 ? -exponent : exponent];
  value = exponent < 0 ? whole / power : whole * power;
  return true;
#else
  (void)significand;
  (void)exponent;
  (void)value;
  return false;
#endif
}

}  // namespace decimal_conversion_detail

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

// `text` at `out`, byte by byte (the texts are a few bytes, fewer than a call
// of memcpy costs); returns its end.
inline char* CopyText(std::string_view text, char* out) {
  for (const char c : text) *out++ = c;
  return out;
}

// A decimal exponent as the number texts write it, "E", a sign and at least
// two digits ("E-07", "E+308"), at `out`; returns its end.
inline char* WriteExponentMark(int exponent, char* out) {
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) *out++ = '0';
  return out + WriteDigits(static_cast<std::uint64_t>(magnitude), out);
}

// Exactly `count` digits of `value` < 10^count, leading zeros included.
void WriteFixedDigits(std::uint64_t value, int count, char* out);

}  // namespace kanzaro
