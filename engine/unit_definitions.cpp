// Exact factors and definition texts, computed from the definitions in
// engine/categories/ with exact integer arithmetic.
#include "engine/unit_definitions.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/category_list.h"

namespace kanzaro {
namespace {

// pi truncated after 100 decimals; the true value lies below this plus 10^-100.
constexpr std::string_view kPiDigits =
    "3"
    "1415926535897932384626433832795028841971693993751058209749445923078164062862089986280348253421"
    "170679";
// Must equal the number of digits after the leading 3 in kPiDigits: PiBounds reads that string as
// one integer and divides it by 10 to this power.
constexpr unsigned kPiDecimals = 100;

// The quantity with pi replaced by rational bounds below and above it.
struct Bounds {
  ExactQuantity lower;
  ExactQuantity upper;
};

// Treats pi as an integer over 10^100, once as truncated and once with 1 added in the last place,
// and raises both to the size of the pi power. The results carry a pi power of 0, so they can be
// divided and rounded as plain fractions.
Bounds PiBounds(const ExactQuantity& quantity) {
  static const BigUnsigned pi_below = BigUnsigned::FromDecimal(kPiDigits);
  static const BigUnsigned pi_above = pi_below + BigUnsigned(1);
  static const BigUnsigned pi_scale = BigUnsigned::Power(10, kPiDecimals);
  BigUnsigned below(1);
  BigUnsigned above(1);
  BigUnsigned scale(1);
  for (int i = 0; i < std::abs(quantity.pi_power); ++i) {
    below = below * pi_below;
    above = above * pi_above;
    scale = scale * pi_scale;
  }
  if (quantity.pi_power > 0) {
    return {{quantity.numerator * below, quantity.denominator * scale, 0},
            {quantity.numerator * above, quantity.denominator * scale, 0}};
  }
  // Here pi divides, which reverses the order: the larger value of pi gives the smaller quotient,
  // so `above` belongs to the lower bound.
  return {{quantity.numerator * scale, quantity.denominator * above, 0},
          {quantity.numerator * scale, quantity.denominator * below, 0}};
}

const UnitDefinition& DefinitionOf(int category, int unit) {
  return kCategoryList[category].definitions[static_cast<std::size_t>(unit)];
}

// Every digit of a terminating fraction, or max_significant digits cut short
// (not rounded) and marked "...".
std::string DecimalText(const BigUnsigned& numerator, const BigUnsigned& denominator,
                        int max_significant) {
  BigUnsigned::QuotientAndRemainder split = BigUnsigned::Divide(numerator, denominator);
  std::string text = split.quotient.ToDecimal();
  // A whole part of 0 is not significant, and neither are the zeros that follow the point: 1/80 =
  // 0.0125 counts three digits. The whole part is always written in full, even when it is longer
  // than max_significant.
  int significant = split.quotient.IsZero() ? 0 : static_cast<int>(text.size());
  BigUnsigned rest = std::move(split.remainder);
  if (rest.IsZero()) return text;
  text += '.';
  const BigUnsigned ten(10);
  while (!rest.IsZero()) {
    // A remainder is still left here, so the text is cut: 1/3 with a limit of 3 gives "0.333...".
    if (significant >= max_significant) return text + "...";
    BigUnsigned::QuotientAndRemainder digit = BigUnsigned::Divide(rest * ten, denominator);
    // The remainder is smaller than the denominator, so ten times it yields a quotient from 0 to
    // 9, a single character.
    const std::uint64_t value = digit.quotient.ToUint64();
    text += static_cast<char>('0' + value);
    if (significant > 0 || value != 0) ++significant;
    rest = std::move(digit.remainder);
  }
  return text;
}

constexpr int kShownDigits = 21;

// Whether numerator / denominator, in lowest terms, has a decimal expansion
// that ends: the denominator holds no prime but 2 and 5.
bool Terminates(BigUnsigned denominator) {
  // Divides out every 2 and then every 5; the fraction terminates if 1 is left. 40 goes down to 1,
  // while 86400 stops at 27. The denominator must not be zero, as zero divides evenly for ever.
  for (const std::uint64_t prime : {2u, 5u}) {
    const BigUnsigned divisor(prime);
    for (;;) {
      BigUnsigned::QuotientAndRemainder split = BigUnsigned::Divide(denominator, divisor);
      if (!split.remainder.IsZero()) break;
      denominator = std::move(split.quotient);
    }
  }
  return denominator == BigUnsigned(1);
}

std::string PiText(int power) {
  const int magnitude = std::abs(power);
  return magnitude == 1 ? "pi" : "pi^" + std::to_string(magnitude);
}

std::string ExpansionText(const ExactQuantity& quantity, int significant) {
  if (quantity.pi_power == 0) {
    return DecimalText(quantity.numerator, quantity.denominator, significant);
  }
  // Only the digits both ends of pi's interval agree on.
  const Bounds bounds = PiBounds(quantity);
  const std::string lower =
      DecimalText(bounds.lower.numerator, bounds.lower.denominator, significant);
  const std::string upper =
      DecimalText(bounds.upper.numerator, bounds.upper.denominator, significant);
  if (lower == upper) return lower;
  // The two ends differ somewhere, so only their shared leading characters are certain to belong
  // to the true value.
  std::size_t common = 0;
  while (common < lower.size() && common < upper.size() && lower[common] == upper[common]) {
    ++common;
  }
  return lower.substr(0, common) + "...";
}

// Computes the factors of all factor categories in the constructor and keeps them for lookup. The
// three arrays are layers over each other: entries_ owns the numbers, rows_ is built from pointers
// into entries_, and tables_ is built from rows_.
class ExactTables {
 public:
  ExactTables() {
    for (int category = 0; category < kFactorCategoryCount; ++category) {
      const auto index = static_cast<std::size_t>(category);
      const int n = kCategoryList[category].UnitCount();
      std::vector<double>& entries = entries_[index];
      // Sized in full before the rows are made, so that data() stays put while they take pointers
      // into it.
      entries.resize(static_cast<std::size_t>(n * n));
      for (int from = 0; from < n; ++from) {
        for (int to = 0; to < n; ++to) {
          // Row-major order, source first: with 5 units, from 2 to 3 lands at 2 * 5 + 3 = 13.
          entries[static_cast<std::size_t>(from * n + to)] =
              RoundToNearest(ExactRatioOf(category, from, to));
        }
      }
      std::vector<FactorRow>& rows = rows_[index];
      for (int from = 0; from < n; ++from) {
        rows.emplace_back(entries.data() + from * n, static_cast<std::size_t>(n));
      }
      tables_[index] = FactorTable(rows);
    }
  }
  ExactTables(const ExactTables&) = delete;
  ExactTables& operator=(const ExactTables&) = delete;

  const FactorTable& Of(int category) const { return tables_[static_cast<std::size_t>(category)]; }

 private:
  std::array<std::vector<double>, kFactorCategoryCount> entries_;
  std::array<std::vector<FactorRow>, kFactorCategoryCount> rows_;
  std::array<FactorTable, kFactorCategoryCount> tables_;
};

}  // namespace

ExactQuantity ExactValueOf(int category, int unit) {
  return QuantityOf(DefinitionOf(category, unit).value);
}

std::string ExpansionOf(const ExactQuantity& quantity, int significant) {
  return ExpansionText(quantity, significant);
}

// Terms with a positive power multiply the numerator and the others the denominator, while pi
// stays symbolic in pi_power. Nothing is reduced: 254 to the 1 and 10 to the -4 give 254/10000.
ExactQuantity QuantityOf(const ExactValue& value) {
  ExactQuantity quantity{BigUnsigned(1), BigUnsigned(1), value.PiPower()};
  for (const ExactValue::Term& term : value.Terms()) {
    const unsigned power = static_cast<unsigned>(std::abs(term.power));
    BigUnsigned& side = term.power > 0 ? quantity.numerator : quantity.denominator;
    side = side * BigUnsigned::Power(term.base, power);
  }
  return quantity;
}

// Divides by multiplying with the target's reciprocal: units worth 3/10 and 1/100 give 300/10,
// left unreduced. Equal powers of pi cancel, so such a ratio needs no interval.
ExactQuantity ExactRatioOf(int category, int from, int to) {
  const ExactQuantity source = ExactValueOf(category, from);
  const ExactQuantity target = ExactValueOf(category, to);
  return {source.numerator * target.denominator, source.denominator * target.numerator,
          source.pi_power - target.pi_power};
}

double RoundToNearest(const ExactQuantity& quantity) {
  if (quantity.pi_power == 0)
    return RoundQuotientToDouble(quantity.numerator, quantity.denominator);
  const Bounds bounds = PiBounds(quantity);
  const double lower = RoundQuotientToDouble(bounds.lower.numerator, bounds.lower.denominator);
  const double upper = RoundQuotientToDouble(bounds.upper.numerator, bounds.upper.denominator);
  // Rounding never reverses order, so when both ends round to the same double, the true value
  // between them does too.
  return lower == upper ? lower : std::numeric_limits<double>::quiet_NaN();
}

double ExactFactor(int category, int from, int to) {
  return ExactFactorTableOf(category).Row(from)[static_cast<std::size_t>(to)];
}

const FactorTable& ExactFactorTableOf(int category) {
  // The first call computes every category's table, not just the one asked for; later calls only
  // look up.
  static const ExactTables tables;
  return tables.Of(category);
}

std::string ExactRatioDigits(int category, int from, int to, int significant) {
  return ExpansionText(ExactRatioOf(category, from, to), significant);
}

std::string ExactRatioText(int category, int from, int to) {
  return RatioText(ExactRatioOf(category, from, to));
}

std::string RatioText(const ExactQuantity& ratio) {
  // Lowest terms are needed by Terminates as well as by the reader: 3/6 is 0.5, yet a denominator
  // of 6 would leave a 3 and count as endless.
  const BigUnsigned divisor = GreatestCommonDivisor(ratio.numerator, ratio.denominator);
  const BigUnsigned numerator = BigUnsigned::Divide(ratio.numerator, divisor).quotient;
  const BigUnsigned denominator = BigUnsigned::Divide(ratio.denominator, divisor).quotient;
  if (ratio.pi_power == 0) {
    if (Terminates(denominator)) {
      // No digit limit is needed, since Terminates has shown that the remainder reaches zero.
      return DecimalText(numerator, denominator, std::numeric_limits<int>::max());
    }
    return numerator.ToDecimal() + "/" + denominator.ToDecimal();
  }
  const BigUnsigned one(1);
  std::string upper = numerator.ToDecimal();
  // Empty stands for a denominator of 1, which is left out unless pi goes there.
  std::string lower = denominator == one ? std::string() : denominator.ToDecimal();
  std::string& pi_side = ratio.pi_power > 0 ? upper : lower;
  const bool pi_alone = pi_side.empty() || pi_side == "1";
  // Pi replaces a bare 1 or an empty side, giving "pi/180" and "200/pi"; any other number is kept
  // as a product, such as "7*pi".
  pi_side = pi_alone ? PiText(ratio.pi_power) : pi_side + "*" + PiText(ratio.pi_power);
  if (lower.empty()) return upper;
  // "3/7*pi" would read as 3/7 times pi, so a product below the line needs parentheses:
  // "3/(7*pi)".
  const bool lower_is_product = lower.find('*') != std::string::npos;
  return upper + "/" + (lower_is_product ? "(" + lower + ")" : lower);
}

std::string DefinitionText(int category, int unit) {
  const CategoryData& data = kCategoryList[category];
  const std::string_view name = data.units[static_cast<std::size_t>(unit)].text;
  const std::string si_value =
      ExpansionText(ExactValueOf(category, unit), kShownDigits) + " " + std::string(data.si_unit);
  std::string text = "1 " + std::string(name) + " = ";
  const std::string_view defined_as = DefinitionOf(category, unit).defined_as;
  // A definition that is already the SI value is left out, so the same text does not appear twice
  // in a row.
  if (!defined_as.empty() && defined_as != si_value) text += std::string(defined_as) + " = ";
  return text + si_value;
}

}  // namespace kanzaro
