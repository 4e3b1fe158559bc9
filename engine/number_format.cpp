// Significant digits and notations from the engine's own correctly rounded
// digits, which ignore the process locale.
#include "engine/number_format.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/big_unsigned.h"
#include "engine/decimal_conversion.h"
#include "engine/number_text.h"

namespace kanzaro {
namespace {

// 17 digits, a point, a sign and "e-308" fit easily.
using Buffer = std::array<char, 64>;

// The value rounded to `digits` significant digits, as the digits without
// trailing zeros and the power of ten of the first one.
struct RoundedDigits {
  Buffer digits{};
  std::size_t count = 0;
  int exponent = 0;
  bool negative = false;

  std::string_view Digits() const { return {digits.data(), count}; }
};

// Precondition: value is finite and not zero.
RoundedDigits Round(double value, int digits) {
  const RoundedDecimal decimal = RoundToDigits(value, digits);
  RoundedDigits rounded;
  rounded.negative = std::signbit(value);
  rounded.exponent = decimal.exponent;
  rounded.count = static_cast<std::size_t>(WriteDigits(decimal.significand, rounded.digits.data()));
  while (rounded.count > 1 && rounded.digits[rounded.count - 1] == '0') --rounded.count;
  return rounded;
}

// `integer_digits` digits before the point, padded with zeros when the
// rounding left fewer, the rest after it.
char* PutMantissa(const RoundedDigits& rounded, std::size_t integer_digits, char* out) {
  if (rounded.negative) *out++ = '-';
  const std::string_view digits = rounded.Digits();
  if (digits.size() <= integer_digits) {
    out = CopyText(digits, out);
    for (std::size_t k = digits.size(); k < integer_digits; ++k) *out++ = '0';
    return out;
  }
  out = CopyText(digits.substr(0, integer_digits), out);
  *out++ = '.';
  return CopyText(digits.substr(integer_digits), out);
}

// A decimal as its significant digits and the power of ten of the first.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
  friend bool operator==(const DecimalDigits&, const DecimalDigits&) = default;
};

// An exponent's optional sign and leading digits; 0 when there are none or
// they are beyond an int.
int ExponentValue(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  long long magnitude = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > 1LL << 31) return 0;
  }
  if (i == 0) return 0;
  const long long value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return 0;
  return static_cast<int>(value);
}

DecimalDigits DecimalDigitsOf(std::string_view text) {
  DecimalDigits decimal;
  int point = -1;  // digits before the point, leading zeros included
  int position = 0;
  int first = 0;  // position of the first significant digit, from 1
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      point = position;
      continue;
    }
    if (text[i] < '0' || text[i] > '9') continue;
    ++position;
    if (decimal.digits.empty() && text[i] == '0') continue;
    if (decimal.digits.empty()) first = position;
    decimal.digits += text[i];
  }
  if (point < 0) point = position;
  int exponent = 0;
  if (i < text.size()) {
    exponent = ExponentValue(text.substr(i + 1));
  }
  decimal.exponent = point - first + exponent;
  return decimal;
}

DecimalDigits RoundHalfUp(DecimalDigits decimal, int digits) {
  const auto n = static_cast<std::size_t>(digits);
  if (decimal.digits.size() > n) {
    const bool up = decimal.digits[n] >= '5';
    decimal.digits.resize(n);
    if (up) {
      std::size_t k = n;
      while (k > 0 && decimal.digits[k - 1] == '9') decimal.digits[--k] = '0';
      if (k == 0) {
        decimal.digits.insert(decimal.digits.begin(), '1');
        decimal.digits.pop_back();
        ++decimal.exponent;
      } else {
        ++decimal.digits[k - 1];
      }
    }
  }
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  return decimal;
}

// "inf", "-inf", "nan" or "-nan", as C writes them.
std::string NonFiniteText(double value) {
  const char* const name = std::isnan(value) ? "nan" : "inf";
  return std::signbit(value) ? std::string("-") + name : std::string(name);
}

bool ReadsBack(const RoundedDecimal& decimal, int digits, double magnitude) {
  return DecimalToDouble(decimal.significand, decimal.exponent - digits + 1) == magnitude;
}

// The `digits`-digit decimal on the other side of the value from `rounded`.
RoundedDecimal Neighbour(const RoundedDecimal& rounded, int digits) {
  const std::uint64_t lowest = PowerOfTen(digits - 1);
  RoundedDecimal other = rounded;
  if (rounded.direction > 0) {
    if (rounded.significand == lowest) {
      other.significand = PowerOfTen(digits) - 1;
      --other.exponent;
    } else {
      --other.significand;
    }
  } else if (++other.significand == PowerOfTen(digits)) {
    other.significand = lowest;
    ++other.exponent;
  }
  return other;
}

// Precondition: magnitude is a whole number.
std::string ExactIntegerText(double magnitude) {
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  const BigUnsigned whole =
      exponent >= 0 ? BigUnsigned(significand) << exponent : BigUnsigned(significand >> -exponent);
  return whole.ToDecimal();
}

// The form std::to_chars gives a shortest decimal: plain or exponent form
// ("1e-06", "1e+22"), whichever is shorter, plain on a tie.
std::string ShortestLayout(double value, const RoundedDecimal& decimal) {
  std::array<char, 20> figures;
  int count = WriteDigits(decimal.significand, figures.data());
  while (count > 1 && figures[static_cast<std::size_t>(count - 1)] == '0') --count;
  const std::string_view all(figures.data(), static_cast<std::size_t>(count));
  const int exponent = decimal.exponent;
  const int magnitude = exponent < 0 ? -exponent : exponent;
  const int exponent_length = 2 + (magnitude >= 100 ? 3 : 2);
  const int scientific_length = count + (count > 1 ? 1 : 0) + exponent_length;
  const int plain_length = exponent >= count - 1 ? exponent + 1
                           : exponent >= 0       ? count + 1
                                                 : count + 1 - exponent;
  std::string text = std::signbit(value) ? "-" : "";
  if (plain_length <= scientific_length) {
    if (exponent >= count) {
      // A whole number with zeros after its digits is written as printf
      // writes it: every digit of the exact value.
      text += ExactIntegerText(std::fabs(value));
    } else if (exponent == count - 1) {
      text.append(all);
    } else if (exponent >= 0) {
      text.append(all.substr(0, static_cast<std::size_t>(exponent + 1)))
          .append(1, '.')
          .append(all.substr(static_cast<std::size_t>(exponent + 1)));
    } else {
      text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(all);
    }
    return text;
  }
  text += all[0];
  if (count > 1) text.append(1, '.').append(all.substr(1));
  text += 'e';
  text += exponent < 0 ? '-' : '+';
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

}  // namespace

char* WriteFormattedNumber(char* out, double value, NumberFormat format) {
  if (format.IsDefault()) return WriteNumberAt(out, value, ".");
  if (value == 0.0) return CopyText(format.notation == Notation::kAuto ? "0" : "0E+00", out);
  if (format.notation == Notation::kAuto) return WriteGeneral(out, value, format.digits);
  const RoundedDigits rounded = Round(value, format.digits);
  int exponent = rounded.exponent;
  std::size_t integer_digits = 1;
  if (format.notation == Notation::kEngineering) {
    const int remainder = ((exponent % 3) + 3) % 3;
    exponent -= remainder;
    integer_digits += static_cast<std::size_t>(remainder);
  }
  return WriteExponentMark(exponent, PutMantissa(rounded, integer_digits, out));
}

void AppendFormattedNumber(std::string& text, double value, NumberFormat format) {
  std::array<char, kFormattedNumberRoom> buffer;
  const char* const end = WriteFormattedNumber(buffer.data(), value, format);
  text.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

std::string FormatNumber(double value, NumberFormat format) {
  std::array<char, kFormattedNumberRoom> buffer;
  const char* const end = WriteFormattedNumber(buffer.data(), value, format);
  return std::string(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

std::string ExponentText(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  std::string text = std::signbit(value) ? "-" : "";
  RoundedDecimal rounded;  // zero: digits 0, exponent 0
  if (value != 0.0) rounded = RoundToDigits(value, decimals + 1);
  std::array<char, 20> figures;
  WriteFixedDigits(rounded.significand, decimals + 1, figures.data());
  text += figures[0];
  if (decimals > 0)
    text.append(1, '.').append(figures.data() + 1, static_cast<std::size_t>(decimals));
  const int magnitude = rounded.exponent < 0 ? -rounded.exponent : rounded.exponent;
  text += rounded.exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

std::string ShortestText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0.0) return std::signbit(value) ? "-0" : "0";
  const double magnitude = std::fabs(value);
  // 17 digits always read back.
  for (int digits = 1;; ++digits) {
    const RoundedDecimal rounded = RoundToDigits(value, digits);
    if (digits == kMaxRoundedDigits || ReadsBack(rounded, digits, magnitude)) {
      return ShortestLayout(value, rounded);
    }
    // A value next to a power of two has a narrower gap below it than above,
    // so the neighbour on the value's other side may read back where the
    // nearer one does not.
    if (rounded.direction != 0) {
      const RoundedDecimal other = Neighbour(rounded, digits);
      if (ReadsBack(other, digits, magnitude)) return ShortestLayout(value, other);
    }
  }
}

int AgreeingDigits(std::string_view a, std::string_view b, int max_digits) {
  const DecimalDigits first = DecimalDigitsOf(a);
  const DecimalDigits second = DecimalDigitsOf(b);
  for (int digits = max_digits; digits > 1; --digits) {
    if (RoundHalfUp(first, digits) == RoundHalfUp(second, digits)) return digits;
  }
  return 1;
}

}  // namespace kanzaro
