// Reading and writing number text with the engine's own conversions, which
// ignore the process locale (Qt sets it), round correctly and give the same
// bytes with every C++ library.
#include "engine/number_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/decimal_conversion.h"
#include "engine/digit_chunks.h"

namespace kanzaro {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits a 64-bit significand holds whatever they are.
constexpr std::size_t kHeldDigits = 19;

// The digits from p on, appended to `significand`; returns where they end.
const char* TakeDigits(const char* p, const char* end, std::uint64_t& significand) {
  for (; p != end; ++p) {
    const auto digit = static_cast<unsigned char>(*p - '0');
    if (digit > 9) break;
    significand = significand * 10 + digit;
  }
  return p;
}

// The text from begin to end. The iterator-pair constructor of string_view
// would do, but the C++ library of emscripten's WebAssembly build has none.
std::string_view TextBetween(const char* begin, const char* end) {
  return {begin, static_cast<std::size_t>(end - begin)};
}

// Whether the text from p to end begins with `prefix`, by bytes: a separator
// has a byte or two, fewer than a call of memcmp costs.
bool StartsWith(const char* p, const char* end, std::string_view prefix) {
  if (static_cast<std::size_t>(end - p) < prefix.size()) return false;
  for (const char c : prefix) {
    if (*p++ != c) return false;
  }
  return true;
}

ReadNumberResult Signed(double magnitude, bool negative) {
  if (std::isinf(magnitude)) return {ReadStatus::kOutOfRange, 0.0};
  return {ReadStatus::kOk, negative ? -magnitude : magnitude};
}

// The value of a read number beyond the one exact operation: the digits of
// `integer` and `fraction` (too many for a significand, or not) times
// 10^exponent. Kept apart, so that the common path through ReadNumber makes
// no call.
[[gnu::noinline]] ReadNumberResult ReadInFull(std::string_view integer, std::string_view fraction,
                                              long long exponent, bool negative) noexcept {
  if (integer.size() + fraction.size() <= kHeldDigits) {
    std::uint64_t significand = 0;
    TakeDigits(integer.data(), integer.data() + integer.size(), significand);
    TakeDigits(fraction.data(), fraction.data() + fraction.size(), significand);
    return Signed(DecimalToDouble(significand, exponent), negative);
  }
  std::string digits(integer);
  digits += fraction;
  return Signed(DigitsToDouble(digits, exponent), negative);
}

}  // namespace

ReadNumberResult ReadNumber(std::string_view text, std::string_view decimal_separator) noexcept {
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  // The digits are gathered as they come; a significand of more than
  // kHeldDigits digits wraps and is not used.
  std::uint64_t significand = 0;
  const char* const integer_begin = p;
  p = TakeDigits(p, end, significand);
  const char* const integer_end = p;
  std::size_t separator = 0;
  if (p != end && *p == '.') {
    separator = 1;
  } else if (!decimal_separator.empty() && StartsWith(p, end, decimal_separator)) {
    separator = decimal_separator.size();
  }
  p += separator;
  const char* const fraction_begin = p;
  if (separator != 0) p = TakeDigits(p, end, significand);
  const char* const fraction_end = p;
  const auto digit_count =
      static_cast<std::size_t>((integer_end - integer_begin) + (fraction_end - fraction_begin));
  if (digit_count == 0) return {ReadStatus::kNotANumber, 0.0};

  long long exponent = 0;  // saturated; beyond it every value is zero or too large
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool exponent_negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
      exponent_negative = *p == '-';
      ++p;
    }
    const char* const exponent_begin = p;
    for (; p != end && IsDigit(*p); ++p) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (*p - '0');
    }
    if (p == exponent_begin) return {ReadStatus::kNotANumber, 0.0};
    if (exponent_negative) exponent = -exponent;
  }
  if (p != end) return {ReadStatus::kNotANumber, 0.0};

  exponent -= fraction_end - fraction_begin;
  double magnitude = 0.0;
  if (digit_count <= kHeldDigits &&
      decimal_conversion_detail::ExactProduct(significand, exponent, magnitude)) {
    return Signed(magnitude, negative);
  }
  return ReadInFull(TextBetween(integer_begin, integer_end),
                    TextBetween(fraction_begin, fraction_end), exponent, negative);
}

namespace {

// Up to 17 digits and what follows them, to 24 bytes.
void CopyWords(const char* from, char* to) { std::memcpy(to, from, 24); }

// Not reached for the finite values the callers pass; spelled as C does.
char* WriteNonFinite(double value, char* out) {
  if (std::signbit(value)) *out++ = '-';
  return CopyText(std::isnan(value) ? "nan" : "inf", out);
}

// Whether a number keeps its "." with this separator.
inline bool KeepsPoint(std::string_view decimal_separator) {
  return decimal_separator.empty() ||
         (decimal_separator.size() == 1 && decimal_separator[0] == '.');
}

}  // namespace

namespace {

// WriteGeneral's body, inline so that the common 15 digits get code of their
// own with the chunk count and the copies known.
[[gnu::always_inline]] inline char* WriteGeneralDigits(char* out, double value, int digits) {
  if (!std::isfinite(value)) return WriteNonFinite(value, out);
  if (value == 0.0) {
    *out++ = '0';
    return out;
  }
  if (std::signbit(value)) *out++ = '-';
  const RoundedDecimal rounded = RoundToDigits(value, digits);
  const int exponent = rounded.exponent;
  // The digits, then slack: each form copies them in whole words and ends
  // where the trailing zeros begin.
  std::array<char, 48> scratch{};
  const int chunks = (digits + 7) / 8;
  WriteDigitChunks(rounded.significand, chunks, scratch.data());
  const char* const figures = scratch.data() + 8 * chunks - digits;
  const int count = digits - TrailingZeroDigits(scratch.data(), chunks);
  if (exponent >= 0 && exponent < digits) {
    const int integer = exponent + 1;
    CopyWords(figures, out);
    if (count <= integer) return out + integer;  // the zeros up to the point are there
    out[integer] = '.';
    CopyWords(figures + integer, out + integer + 1);
    return out + count + 1;
  }
  if (exponent < 0 && exponent >= -4) {
    // "0." and up to three zeros in one store; the digits then come in
    // after the zeros this exponent has, over the others.
    std::memcpy(out, "0.000", 5);
    out += 2 + (-exponent - 1);
    CopyWords(figures, out);
    return out + count;
  }
  CopyWords(figures, out + 1);
  out[0] = out[1];
  if (count == 1) return WriteExponentMark(exponent, out + 1);
  out[1] = '.';
  return WriteExponentMark(exponent, out + count + 1);
}

constexpr int kWindowDigits = 15;

// The text WriteNumber writes, with "." as the separator, at `out`, which has
// kWriteGeneralRoom bytes: one copy of the writer made for 15 digits, which
// every caller shares.
[[gnu::noinline]] char* PointText(double value, char* out) {
  return WriteGeneralDigits(out, value, kWindowDigits);
}

}  // namespace

char* WriteGeneral(char* out, double value, int digits) {
  return WriteGeneralDigits(out, value, digits);
}

namespace {

// WriteNumberAt with a separator of the caller's: apart, so that the usual
// "." is a plain jump to the writer with nothing saved on the way.
[[gnu::noinline]] char* WriteWithSeparator(char* out, double value,
                                           std::string_view decimal_separator) {
  std::array<char, kWriteGeneralRoom> buffer;
  const char* const end = PointText(value, buffer.data());
  const std::string_view digits(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  const std::size_t point = digits.find('.');
  if (point == std::string_view::npos) return CopyText(digits, out);
  out = CopyText(digits.substr(0, point), out);
  out = CopyText(decimal_separator, out);
  return CopyText(digits.substr(point + 1), out);
}

}  // namespace

char* WriteNumberAt(char* out, double value, std::string_view decimal_separator) {
  if (KeepsPoint(decimal_separator)) [[likely]]
    return PointText(value, out);
  return WriteWithSeparator(out, value, decimal_separator);
}

void AppendNumber(std::string& text, double value, std::string_view decimal_separator) {
  if (KeepsPoint(decimal_separator)) {
    std::array<char, kWriteGeneralRoom> buffer;
    const char* const end = PointText(value, buffer.data());
    text.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    return;
  }
  const std::size_t start = text.size();
  text.resize(start + NumberTextRoom(decimal_separator));
  const char* const end = WriteNumberAt(text.data() + start, value, decimal_separator);
  text.resize(static_cast<std::size_t>(end - text.data()));
}

// Built from the digits directly in the usual case: a string made at once
// costs fewer instructions than one appended to, and ConvertUnits runs here.
std::string WriteNumber(double value, std::string_view decimal_separator) {
  if (KeepsPoint(decimal_separator)) {
    std::array<char, kWriteGeneralRoom> buffer;
    const char* const end = PointText(value, buffer.data());
    return std::string(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  }
  std::string text;
  AppendNumber(text, value, decimal_separator);
  return text;
}

}  // namespace kanzaro
