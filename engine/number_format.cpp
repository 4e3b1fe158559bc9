// Significant digits and notations through std::to_chars, which ignores the
// process locale and rounds correctly.
#include "engine/number_format.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <system_error>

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
  Buffer text;
  const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value,
                                       std::chars_format::scientific, digits - 1);
  RoundedDigits rounded;
  if (ec != std::errc()) return rounded;  // not reached: the buffer holds any double
  const char* p = text.data();
  if (*p == '-') {
    rounded.negative = true;
    ++p;
  }
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') rounded.digits[rounded.count++] = *p;
  }
  while (rounded.count > 1 && rounded.digits[rounded.count - 1] == '0') --rounded.count;
  if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, rounded.exponent);
  return rounded;
}

void AppendExponent(std::string& text, int exponent) {
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
}

// "%.NG" as C writes it, with "E" for the exponent mark.
void AppendAuto(std::string& text, double value, int digits) {
  Buffer buffer;
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, digits);
  if (ec != std::errc()) return;  // not reached: the buffer holds any double
  for (const char* p = buffer.data(); p != end; ++p) text += *p == 'e' ? 'E' : *p;
}

// `integer_digits` digits before the point, padded with zeros when the
// rounding left fewer, the rest after it.
void AppendMantissa(std::string& text, const RoundedDigits& rounded, std::size_t integer_digits) {
  if (rounded.negative) text += '-';
  const std::string_view digits = rounded.Digits();
  if (digits.size() <= integer_digits) {
    text.append(digits).append(integer_digits - digits.size(), '0');
    return;
  }
  text.append(digits.substr(0, integer_digits))
      .append(1, '.')
      .append(digits.substr(integer_digits));
}

// A decimal as its significant digits and the power of ten of the first.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
  friend bool operator==(const DecimalDigits&, const DecimalDigits&) = default;
};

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
    const std::string_view mark = text.substr(i + 1);
    std::from_chars(mark.data() + (mark.starts_with('+') ? 1 : 0), mark.data() + mark.size(),
                    exponent);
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

}  // namespace

void AppendFormattedNumber(std::string& text, double value, NumberFormat format) {
  if (format.IsDefault()) {
    AppendNumber(text, value, ".");
    return;
  }
  if (value == 0.0) {
    text += format.notation == Notation::kAuto ? "0" : "0E+00";
    return;
  }
  if (format.notation == Notation::kAuto) {
    AppendAuto(text, value, format.digits);
    return;
  }
  const RoundedDigits rounded = Round(value, format.digits);
  int exponent = rounded.exponent;
  std::size_t integer_digits = 1;
  if (format.notation == Notation::kEngineering) {
    const int remainder = ((exponent % 3) + 3) % 3;
    exponent -= remainder;
    integer_digits += static_cast<std::size_t>(remainder);
  }
  AppendMantissa(text, rounded, integer_digits);
  AppendExponent(text, exponent);
}

std::string FormatNumber(double value, NumberFormat format) {
  std::string text;
  AppendFormattedNumber(text, value, format);
  return text;
}

std::string ShortestText(double value) {
  Buffer buffer;
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (ec != std::errc()) return {};  // not reached: the buffer holds any double
  return std::string(buffer.data(), end);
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
