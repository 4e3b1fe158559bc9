// Unsigned integers of any size, just enough arithmetic to hold unit definitions
// as exact fractions and round their ratios once to the nearest double.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kanzaro {

class BigUnsigned {
 public:
  BigUnsigned() = default;  // zero
  explicit BigUnsigned(std::uint64_t value);

  // Precondition: digits holds only '0' to '9'.
  static BigUnsigned FromDecimal(std::string_view digits);
  static BigUnsigned Power(std::uint64_t base, unsigned exponent);

  bool IsZero() const { return limbs_.empty(); }
  // Number of binary digits; 0 for zero.
  int BitLength() const;
  // Precondition: BitLength() <= 64.
  std::uint64_t ToUint64() const;
  std::string ToDecimal() const;

  friend BigUnsigned operator+(const BigUnsigned& left, const BigUnsigned& right);
  // Precondition: left >= right.
  friend BigUnsigned operator-(const BigUnsigned& left, const BigUnsigned& right);
  friend BigUnsigned operator*(const BigUnsigned& left, const BigUnsigned& right);
  friend BigUnsigned operator<<(const BigUnsigned& value, int bits);
  friend BigUnsigned operator>>(const BigUnsigned& value, int bits);
  friend bool operator==(const BigUnsigned& left, const BigUnsigned& right) = default;
  friend std::strong_ordering operator<=>(const BigUnsigned& left, const BigUnsigned& right);

  struct QuotientAndRemainder;
  // Precondition: divisor is not zero.
  static QuotientAndRemainder Divide(const BigUnsigned& dividend, const BigUnsigned& divisor);

 private:
  void Trim();
  void SubtractInPlace(const BigUnsigned& smaller);  // *this >= smaller
  void ShiftRightOneInPlace();
  std::uint32_t DivideInPlace(std::uint32_t divisor);  // returns the remainder

  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};

struct BigUnsigned::QuotientAndRemainder {
  BigUnsigned quotient;
  BigUnsigned remainder;
};

BigUnsigned GreatestCommonDivisor(BigUnsigned a, BigUnsigned b);

// numerator / denominator rounded to the nearest double, ties to even.
// Preconditions: both positive, and the quotient within the normal double range.
double RoundQuotientToDouble(const BigUnsigned& numerator, const BigUnsigned& denominator);

}  // namespace kanzaro
