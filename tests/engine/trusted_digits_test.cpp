// Trusted digits of every pair, against the units' exact definitions computed
// here with exact integers, independently of the doubles the engine rounds.
#include "engine/trusted_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/big_unsigned.h"
#include "engine/catalogue.h"
#include "engine/factor_table.h"
#include "engine/unit_definitions.h"

namespace kanzaro {
namespace {

// pi to 40 decimals: far more than 15 digits need.
constexpr const char* kPi40 = "31415926535897932384626433832795028841971";
constexpr unsigned kPiDecimals = 40;

struct Fraction {
  BigUnsigned numerator;
  BigUnsigned denominator;
};

// The table's decimal, as the shortest text of its double gives it back
// ("0.003785011", "9.80665e-06"), as an exact fraction.
Fraction FractionOf(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  // Fewer digits that read back as the same double are the table's own.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  const std::string s = text;  // d.ddde[+-]xx
  const std::size_t e = s.find('e');
  const std::string digits = s.substr(0, 1) + (e > 1 ? s.substr(2, e - 2) : "");
  const int exponent = std::stoi(s.substr(e + 1)) - static_cast<int>(digits.size() - 1);
  const BigUnsigned integer = BigUnsigned::FromDecimal(digits);
  if (exponent >= 0) {
    return {integer * BigUnsigned::Power(10, static_cast<unsigned>(exponent)), BigUnsigned(1)};
  }
  return {integer, BigUnsigned::Power(10, static_cast<unsigned>(-exponent))};
}

Fraction FractionOf(const ExactQuantity& quantity) {
  Fraction f{quantity.numerator, quantity.denominator};
  const BigUnsigned pi = BigUnsigned::FromDecimal(kPi40);
  const BigUnsigned scale = BigUnsigned::Power(10, kPiDecimals);
  for (int i = 0; i < std::abs(quantity.pi_power); ++i) {
    f.numerator = f.numerator * (quantity.pi_power > 0 ? pi : scale);
    f.denominator = f.denominator * (quantity.pi_power > 0 ? scale : pi);
  }
  return f;
}

// The fraction rounded half away from zero to `digits` significant digits, as the
// digits and the power of ten that scales them.
std::string Rounded(const Fraction& f, int digits) {
  // Scale by 10^shift so that the quotient has exactly `digits` digits.
  int shift = digits;
  BigUnsigned low = BigUnsigned::Power(10, static_cast<unsigned>(digits - 1));
  BigUnsigned high = BigUnsigned::Power(10, static_cast<unsigned>(digits));
  for (;;) {
    BigUnsigned num = f.numerator;
    BigUnsigned den = f.denominator;
    if (shift >= 0) {
      num = num * BigUnsigned::Power(10, static_cast<unsigned>(shift));
    } else {
      den = den * BigUnsigned::Power(10, static_cast<unsigned>(-shift));
    }
    BigUnsigned::QuotientAndRemainder split = BigUnsigned::Divide(num, den);
    if (split.quotient < low) {
      ++shift;
      continue;
    }
    if (split.quotient >= high) {
      --shift;
      continue;
    }
    const BigUnsigned twice = split.remainder + split.remainder;
    const bool up = twice >= den;
    BigUnsigned q = up ? split.quotient + BigUnsigned(1) : split.quotient;
    if (q == high) return "1e" + std::to_string(-shift + digits);
    return q.ToDecimal() + "e" + std::to_string(-shift);
  }
}

bool SameInDigits(const Fraction& a, const Fraction& b, int digits) {
  // "1e5" and "10e4" are one number: compare by stripping trailing zeros.
  auto normal = [](std::string text) {
    const std::size_t e = text.find('e');
    std::string digits_part = text.substr(0, e);
    int exponent = std::stoi(text.substr(e + 1));
    while (digits_part.size() > 1 && digits_part.back() == '0') {
      digits_part.pop_back();
      ++exponent;
    }
    return digits_part + "e" + std::to_string(exponent);
  };
  return normal(Rounded(a, digits)) == normal(Rounded(b, digits));
}

TEST(TrustedDigitsTest, EveryPairAgainstTheExactDefinitions) {
  int pairs = 0;
  for (int c = 0; c < kFactorCategoryCount; ++c) {
    const UnitCategory& category = UnitCatalogue::Category(c);
    for (int from = 0; from < category.UnitCount(); ++from) {
      for (int to = 0; to < category.UnitCount(); ++to) {
        ++pairs;
        const double listed = FactorTableOf(c).Row(from)[static_cast<std::size_t>(to)];
        int expected = 15;
        if (listed != ExactFactor(c, from, to)) {
          const Fraction a = FractionOf(listed);
          const Fraction b = FractionOf(ExactRatioOf(c, from, to));
          expected = 1;
          for (int n = 15; n > 1; --n) {
            if (SameInDigits(a, b, n)) {
              expected = n;
              break;
            }
          }
        }
        EXPECT_EQ(TrustedDigits(c, from, to, FactorSource::kListed), expected)
            << category.ascii << ": " << category.units[static_cast<std::size_t>(from)].ascii
            << " -> " << category.units[static_cast<std::size_t>(to)].ascii;
        EXPECT_EQ(TrustedDigits(c, from, to, FactorSource::kExact), 15);
      }
    }
  }
  EXPECT_EQ(pairs, UnitCatalogue::kFactorPairCount);
}

TEST(TrustedDigitsTest, NamedPairsAndTemperature) {
  using namespace categories;
  EXPECT_EQ(TrustedDigits(kVolume, volume::kUsGal, volume::kM3, FactorSource::kListed), 4);
  EXPECT_EQ(TrustedDigits(kLength, length::kFt, length::kM, FactorSource::kListed), 15);
  for (int from = 0; from < kUnitCounts[kTemperature]; ++from) {
    for (int to = 0; to < kUnitCounts[kTemperature]; ++to) {
      EXPECT_EQ(TrustedDigits(kTemperature, from, to, FactorSource::kListed), 15);
    }
  }
}

}  // namespace
}  // namespace kanzaro
