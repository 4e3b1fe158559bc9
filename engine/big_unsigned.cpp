// Schoolbook arithmetic on 32-bit limbs; the numbers here have a few hundred
// bits at most, so plain loops are fast enough and easy to check.
#include "engine/big_unsigned.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <utility>

namespace kanzaro {
namespace {

constexpr int kLimbBits = 32;
constexpr std::uint64_t kLimbMask = 0xFFFFFFFFu;

}  // namespace

// Zero ends up with no limbs at all, the single form of zero that IsZero and the comparisons rely
// on.
BigUnsigned::BigUnsigned(std::uint64_t value) {
  while (value != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(value & kLimbMask));
    value >>= kLimbBits;
  }
}

BigUnsigned BigUnsigned::FromDecimal(std::string_view digits) {
  BigUnsigned value;
  const BigUnsigned ten(10);
  for (const char digit : digits) {
    // Digits are taken from the left: "120" runs through 1, 12 and 120. Empty text gives zero.
    value = value * ten + BigUnsigned(static_cast<std::uint64_t>(digit - '0'));
  }
  return value;
}

BigUnsigned BigUnsigned::Power(std::uint64_t base, unsigned exponent) {
  BigUnsigned result(1);
  BigUnsigned square(base);
  // Square and multiply, one exponent bit per round. For 10^5 (binary 101) the result takes in 10,
  // skips 10^2 and takes in 10^4. Exponent 0 gives 1, for base 0 too.
  while (exponent != 0) {
    if ((exponent & 1u) != 0) result = result * square;
    exponent >>= 1;
    // No bit is left to use another square after the last round, so the largest multiplication is
    // spared.
    if (exponent != 0) square = square * square;
  }
  return result;
}

// Restores the rule that the highest limb is not zero. BitLength, IsZero and both comparisons give
// wrong answers without it, so operations that can leave zero limbs on top end with this call.
void BigUnsigned::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

int BigUnsigned::BitLength() const {
  if (limbs_.empty()) return 0;
  // The limbs below the top one count in full: 2^32 is held as {0, 1} and gives 1 * 32 + 1 = 33.
  return static_cast<int>(limbs_.size() - 1) * kLimbBits + std::bit_width(limbs_.back());
}

std::uint64_t BigUnsigned::ToUint64() const {
  std::uint64_t value = 0;
  for (std::size_t i = std::min<std::size_t>(limbs_.size(), 2); i-- > 0;) {
    value = (value << kLimbBits) | limbs_[i];
  }
  return value;
}

std::uint32_t BigUnsigned::DivideInPlace(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    // The remainder is below the divisor, so `current` is below divisor * 2^32: it fits in 64 bits
    // and its quotient fits in one limb.
    const std::uint64_t current = (remainder << kLimbBits) | limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  Trim();
  return static_cast<std::uint32_t>(remainder);
}

std::string BigUnsigned::ToDecimal() const {
  if (IsZero()) return "0";
  constexpr std::uint32_t kChunk = 1000000000;  // nine decimal digits per division
  std::string reversed;
  BigUnsigned rest = *this;
  while (!rest.IsZero()) {
    std::uint32_t chunk = rest.DivideInPlace(kChunk);
    // A chunk with more above it must give all nine digits, zeros included, while the top one
    // stops at its highest nonzero digit. 5000000012 splits into 12, written as 000000012, and
    // then 5.
    for (int digit = 0; digit < 9 && (chunk != 0 || !rest.IsZero()); ++digit) {
      reversed.push_back(static_cast<char>('0' + chunk % 10));
      chunk /= 10;
    }
  }
  return {reversed.rbegin(), reversed.rend()};
}

BigUnsigned operator+(const BigUnsigned& left, const BigUnsigned& right) {
  const BigUnsigned& longer = left.limbs_.size() >= right.limbs_.size() ? left : right;
  // Picks by address, not by size, so that operands of equal length still give one of each.
  const BigUnsigned& shorter = &longer == &left ? right : left;
  BigUnsigned sum;
  sum.limbs_.reserve(longer.limbs_.size() + 1);
  std::uint64_t carry = 0;
  // `carry` holds the whole column sum, at most 2 (2^32 - 1) + 1, before its low half is stored.
  // No Trim is needed: if the top limb wraps to zero, a carry limb follows it.
  for (std::size_t i = 0; i < longer.limbs_.size(); ++i) {
    carry += longer.limbs_[i];
    if (i < shorter.limbs_.size()) carry += shorter.limbs_[i];
    sum.limbs_.push_back(static_cast<std::uint32_t>(carry & kLimbMask));
    carry >>= kLimbBits;
  }
  if (carry != 0) sum.limbs_.push_back(static_cast<std::uint32_t>(carry));
  return sum;
}

void BigUnsigned::SubtractInPlace(const BigUnsigned& smaller) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    // Signed 64-bit arithmetic lets the difference go below zero, to -2^32 at the lowest; adding
    // 2^32 back then gives the limb. In 2^32 - 1 the low limb becomes 0xFFFFFFFF with a borrow,
    // and the high limb drops from 1 to 0.
    std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) - borrow;
    if (i < smaller.limbs_.size()) difference -= smaller.limbs_[i];
    borrow = difference < 0 ? 1 : 0;
    limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << kLimbBits));
    // Once `smaller` is used up and nothing is borrowed, the higher limbs stay as they are.
    if (borrow == 0 && i + 1 >= smaller.limbs_.size()) break;
  }
  Trim();
}

BigUnsigned operator-(const BigUnsigned& left, const BigUnsigned& right) {
  BigUnsigned difference = left;
  difference.SubtractInPlace(right);
  return difference;
}

BigUnsigned operator*(const BigUnsigned& left, const BigUnsigned& right) {
  BigUnsigned product;
  if (left.IsZero() || right.IsZero()) return product;
  // The product never needs more limbs than both operands together. They must start at zero
  // because each row adds onto what the rows before it left.
  product.limbs_.assign(left.limbs_.size() + right.limbs_.size(), 0);
  for (std::size_t i = 0; i < left.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < right.limbs_.size(); ++j) {
      // At most (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1: never overflows.
      const std::uint64_t current = static_cast<std::uint64_t>(left.limbs_[i]) * right.limbs_[j] +
                                    product.limbs_[i + j] + carry;
      product.limbs_[i + j] = static_cast<std::uint32_t>(current & kLimbMask);
      carry = current >> kLimbBits;
    }
    // No earlier row has reached this limb, so the carry is stored, not added.
    product.limbs_[i + right.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  // The top limb may have stayed zero: 2 * 3 leaves {6, 0}.
  product.Trim();
  return product;
}

BigUnsigned operator<<(const BigUnsigned& value, int bits) {
  // Shifting zero would otherwise put zero limbs into a value that must have none. `bits` must not
  // be negative.
  if (value.IsZero() || bits == 0) return value;
  const std::size_t whole = static_cast<std::size_t>(bits / kLimbBits);
  const int part = bits % kLimbBits;
  BigUnsigned shifted;
  shifted.limbs_.assign(whole, 0);
  std::uint32_t spill = 0;
  for (const std::uint32_t limb : value.limbs_) {
    // Shifting a 32-bit limb by 32 is undefined, so whole-limb shifts are copied apart. For 3 <<
    // 33, `whole` and `part` are both 1 and the limbs become {0, 6}.
    if (part == 0) {
      shifted.limbs_.push_back(limb);
    } else {
      shifted.limbs_.push_back((limb << part) | spill);
      spill = limb >> (kLimbBits - part);
    }
  }
  if (spill != 0) shifted.limbs_.push_back(spill);
  return shifted;
}

BigUnsigned operator>>(const BigUnsigned& value, int bits) {
  const std::size_t whole = static_cast<std::size_t>(bits / kLimbBits);
  if (whole >= value.limbs_.size()) return {};
  const int part = bits % kLimbBits;
  BigUnsigned shifted;
  shifted.limbs_.assign(value.limbs_.begin() + static_cast<std::ptrdiff_t>(whole),
                        value.limbs_.end());
  // With `part` 0 the left shift below would be by 32, which is undefined; dropping the low limbs
  // has already done the work.
  if (part != 0) {
    for (std::size_t i = 0; i < shifted.limbs_.size(); ++i) {
      const std::uint32_t next = i + 1 < shifted.limbs_.size() ? shifted.limbs_[i + 1] : 0;
      shifted.limbs_[i] = (shifted.limbs_[i] >> part) | (next << (kLimbBits - part));
    }
  }
  shifted.Trim();
  return shifted;
}

void BigUnsigned::ShiftRightOneInPlace() {
  // Going upwards, each limb takes the lowest bit of the next one before that one is changed.
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint32_t next = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
    limbs_[i] = (limbs_[i] >> 1) | (next << (kLimbBits - 1));
  }
  Trim();
}

std::strong_ordering operator<=>(const BigUnsigned& left, const BigUnsigned& right) {
  // More limbs means a larger number only because the top limb is never zero.
  if (left.limbs_.size() != right.limbs_.size()) return left.limbs_.size() <=> right.limbs_.size();
  for (std::size_t i = left.limbs_.size(); i-- > 0;) {
    if (left.limbs_[i] != right.limbs_[i]) return left.limbs_[i] <=> right.limbs_[i];
  }
  return std::strong_ordering::equal;
}

// One quotient bit per step, from the highest down: the divisor is shifted up
// once and then walked down one bit at a time.
BigUnsigned::QuotientAndRemainder BigUnsigned::Divide(const BigUnsigned& dividend,
                                                      const BigUnsigned& divisor) {
  QuotientAndRemainder result{{}, dividend};
  if (dividend < divisor) return result;
  // A one-limb divisor needs one machine division per limb instead of one step per bit.
  if (divisor.limbs_.size() == 1) {
    result.quotient = dividend;
    result.remainder = BigUnsigned(result.quotient.DivideInPlace(divisor.limbs_[0]));
    return result;
  }
  // Not negative, since the dividend is at least the divisor here. The quotient is below
  // 2^(top_bit + 1), so this is its highest possible bit.
  const int top_bit = dividend.BitLength() - divisor.BitLength();
  BigUnsigned step = divisor << top_bit;
  result.quotient.limbs_.assign(static_cast<std::size_t>(top_bit / kLimbBits + 1), 0);
  // `step` is the divisor shifted left by `bit`, and the remainder stays below twice `step`, so
  // one subtraction is enough. For 5 * 2^32 over 2 * 2^32, top_bit is 1: bit 1 takes off 4 * 2^32,
  // bit 0 does not fit, leaving quotient 2 and remainder 2^32.
  for (int bit = top_bit; bit >= 0; --bit) {
    if (step <= result.remainder) {
      result.remainder.SubtractInPlace(step);
      result.quotient.limbs_[static_cast<std::size_t>(bit / kLimbBits)] |= 1u << (bit % kLimbBits);
    }
    step.ShiftRightOneInPlace();
  }
  result.quotient.Trim();
  return result;
}

BigUnsigned GreatestCommonDivisor(BigUnsigned a, BigUnsigned b) {
  // Euclid's algorithm: 12 and 18 become 18 and 12, then 12 and 6, then 6 and 0. If `a` is the
  // smaller, the first round just swaps them; with `b` zero the result is `a`.
  while (!b.IsZero()) {
    BigUnsigned remainder = BigUnsigned::Divide(a, b).remainder;
    a = std::move(b);
    b = std::move(remainder);
  }
  return a;
}

double RoundQuotientToDouble(const BigUnsigned& numerator, const BigUnsigned& denominator) {
  constexpr int kSignificandBits = 53;
  // Scale by 2^shift so that the integer quotient has exactly 53 bits; the
  // remainder then decides the rounding.
  int shift = kSignificandBits - (numerator.BitLength() - denominator.BitLength());
  // A negative shift enlarges the denominator instead of cutting bits off the numerator, so the
  // remainder stays exact.
  auto divide_scaled = [&](int bits) {
    return bits >= 0 ? BigUnsigned::Divide(numerator << bits, denominator)
                     : BigUnsigned::Divide(numerator, denominator << -bits);
  };
  BigUnsigned::QuotientAndRemainder scaled = divide_scaled(shift);
  // Bit lengths alone leave the quotient at 53 or 54 bits. For 1 / 1 the shift of 53 gives 2^53,
  // which has 54 bits, so 52 is used.
  if (scaled.quotient.BitLength() > kSignificandBits) {
    --shift;
    scaled = divide_scaled(shift);
  }
  const BigUnsigned divisor = shift >= 0 ? denominator : denominator << -shift;
  std::uint64_t significand = scaled.quotient.ToUint64();
  // Comparing twice the remainder with the divisor in use tells whether the cut-off fraction is
  // below, at or above one half. For 1 / 3, 2^54 / 3 leaves remainder 1, and 2 < 3 rounds down.
  const std::strong_ordering half = (scaled.remainder << 1) <=> divisor;
  if (half > 0 || (half == 0 && (significand & 1u) != 0)) ++significand;
  // significand < 2^53 + 1 is exact in a double, and so is the power of two.
  return std::ldexp(static_cast<double>(significand), -shift);
}

}  // namespace kanzaro
