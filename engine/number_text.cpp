// Reading and writing number text with std::from_chars / std::to_chars, which
// ignore the process locale (Qt sets it) and round correctly.
#include "engine/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

namespace kanzaro {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the parts of a number text lie, once its shape has been checked.
struct NumberShape {
  bool negative = false;
  std::size_t mantissa_begin = 0;  // first digit or separator, after the sign
  std::size_t int_digits = 0;
  std::size_t separator_pos = std::string_view::npos;
  std::size_t separator_len = 0;
  std::size_t frac_begin = 0;
  std::size_t frac_digits = 0;
  long long exponent = 0;  // saturated; only its sign and rough size matter
};

bool ParseShape(std::string_view text, std::string_view decimal_separator, NumberShape& shape) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    shape.negative = text[i] == '-';
    ++i;
  }
  shape.mantissa_begin = i;
  while (i < n && IsDigit(text[i])) ++i;
  shape.int_digits = i - shape.mantissa_begin;

  std::size_t sep_len = 0;
  if (i < n && text[i] == '.') {
    sep_len = 1;
  } else if (!decimal_separator.empty() && text.substr(i).starts_with(decimal_separator)) {
    sep_len = decimal_separator.size();
  }
  if (sep_len != 0) {
    shape.separator_pos = i;
    shape.separator_len = sep_len;
    i += sep_len;
    shape.frac_begin = i;
    while (i < n && IsDigit(text[i])) ++i;
    shape.frac_digits = i - shape.frac_begin;
  }
  if (shape.int_digits + shape.frac_digits == 0) return false;

  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exp_negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      exp_negative = text[i] == '-';
      ++i;
    }
    const std::size_t exp_begin = i;
    long long exponent = 0;
    for (; i < n && IsDigit(text[i]); ++i) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (i == exp_begin) return false;
    shape.exponent = exp_negative ? -exponent : exponent;
  }
  return i == n;
}

// The power of ten of the leading significant digit, for telling an overflow
// from an underflow; the text holds at least one non-zero digit.
long long LeadingDecimalExponent(std::string_view text, const NumberShape& shape) {
  for (std::size_t k = 0; k < shape.int_digits; ++k) {
    if (text[shape.mantissa_begin + k] != '0') {
      return static_cast<long long>(shape.int_digits - k - 1) + shape.exponent;
    }
  }
  for (std::size_t k = 0; k < shape.frac_digits; ++k) {
    if (text[shape.frac_begin + k] != '0') return -static_cast<long long>(k + 1) + shape.exponent;
  }
  return 0;
}

}  // namespace

// The full grammar: a sign, the locale's separator, under- and overflow.
ReadNumberResult number_text_detail::ReadByGrammar(std::string_view text,
                                                   std::string_view decimal_separator) noexcept {
  NumberShape shape;
  if (!ParseShape(text, decimal_separator, shape)) return {ReadStatus::kNotANumber, 0.0};

  // from_chars takes "-" but not "+", and only "." as the separator: a text
  // with the locale's own separator is copied with "." in its place.
  std::string_view digits = shape.negative ? text : text.substr(shape.mantissa_begin);
  std::array<char, 128> small;
  std::string large;
  if (shape.separator_len != 0 && text[shape.separator_pos] != '.') {
    const std::size_t size = text.size() + 1;
    char* out = small.data();
    if (size > small.size()) {
      large.resize(size);
      out = large.data();
    }
    char* p = out;
    if (shape.negative) *p++ = '-';
    for (std::size_t i = shape.mantissa_begin; i < text.size(); ++i) {
      if (i == shape.separator_pos) {
        *p++ = '.';
        i += shape.separator_len - 1;
      } else {
        *p++ = text[i];
      }
    }
    digits = std::string_view(out, static_cast<std::size_t>(p - out));
  }

  double value = 0.0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec == std::errc::result_out_of_range) {
    if (LeadingDecimalExponent(text, shape) > 0) return {ReadStatus::kOutOfRange, 0.0};
    return {ReadStatus::kOk, shape.negative ? -0.0 : 0.0};
  }
  if (ec != std::errc() || end != digits.data() + digits.size()) {
    return {ReadStatus::kNotANumber, 0.0};
  }
  return {ReadStatus::kOk, value};
}

namespace {

// to_chars writes its exponent, when there is one, as "e" then a sign and two
// or three digits: it is found from the end without a scan.
char* ExponentMark(char* begin, char* end) {
  for (std::ptrdiff_t back : {4, 5}) {
    if (end - begin > back && end[-back] == 'e') return end - back;
  }
  return nullptr;
}

// The text WriteNumber writes, with "." as the separator, in `buffer`.
[[gnu::always_inline]] inline std::string_view PointText(
    double value, std::array<char, kMaxNumberTextBytes>& buffer) {
  if (value == 0.0) return "0";  // also for -0.0
  char* const begin = buffer.data();
  const auto [end, ec] =
      std::to_chars(begin, begin + buffer.size(), value, std::chars_format::general, 15);
  if (ec != std::errc()) return {};  // not reached for finite doubles
  if (char* const mark = ExponentMark(begin, end)) *mark = 'E';
  return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

// Where the "." of `digits` is to give way to the separator; npos when the
// text stays as it is.
std::size_t PointToReplace(std::string_view digits, std::string_view decimal_separator) {
  if (decimal_separator.empty() || decimal_separator == ".") return std::string_view::npos;
  return digits.find('.');
}

}  // namespace

void AppendNumber(std::string& text, double value, std::string_view decimal_separator) {
  std::array<char, kMaxNumberTextBytes> buffer;
  const std::string_view digits = PointText(value, buffer);
  const std::size_t point = PointToReplace(digits, decimal_separator);
  if (point == std::string_view::npos) {
    text.append(digits);
    return;
  }
  text.append(digits.substr(0, point)).append(decimal_separator).append(digits.substr(point + 1));
}

// Built from the digits directly in the usual case: a string made at once
// costs fewer instructions than one appended to, and ConvertUnits runs here.
std::string WriteNumber(double value, std::string_view decimal_separator) {
  std::array<char, kMaxNumberTextBytes> buffer;
  const std::string_view digits = PointText(value, buffer);
  if (PointToReplace(digits, decimal_separator) == std::string_view::npos) {
    return std::string(digits);
  }
  std::string text;
  AppendNumber(text, value, decimal_separator);
  return text;
}

}  // namespace kanzaro
