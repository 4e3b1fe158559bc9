// Number text: reading a typed number and writing a result, independent of the
// C library's locale. The caller hands in the decimal separator of its locale.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace kanzaro {

enum class ReadStatus {
  kOk,
  kNotANumber,  // the text is not a decimal number
  kOutOfRange,  // a number beyond the double range
};

struct ReadNumberResult {
  ReadStatus status;
  double value;  // meaningful with kOk
};

namespace number_text_detail {
ReadNumberResult ReadByGrammar(std::string_view text, std::string_view decimal_separator) noexcept;
}  // namespace number_text_detail

// Accepts [+-] digits [sep digits] [(e|E) [+-] digits], where at least one
// digit stands before the exponent and sep is "." or `decimal_separator`.
// The value is correctly rounded; a magnitude too small for a double reads as
// (signed) zero. Group separators, spaces, "nan", "inf" and hex are rejected.
//
// Inline, so that a conversion reads most numbers without a call frame of
// their own. Most texts are what from_chars reads by itself: no "+", "." as
// the separator, a finite value in range. A text it reads in full and finite
// is one the grammar takes with the same value; everything else, including
// "inf" and "nan", goes through the grammar.
inline ReadNumberResult ReadNumber(std::string_view text,
                                   std::string_view decimal_separator) noexcept {
  // from_chars would read a separator such as "e" as the exponent mark.
  const bool separator_may_be_exponent_mark =
      !decimal_separator.empty() &&
      (decimal_separator.front() == 'e' || decimal_separator.front() == 'E');
  if (!separator_may_be_exponent_mark) {
    double value = 0.0;
    const char* const end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc() && stop == end && std::isfinite(value)) return {ReadStatus::kOk, value};
  }
  return number_text_detail::ReadByGrammar(text, decimal_separator);
}

// The longest text WriteNumber produces ("-1.23456789012345E-308" and similar).
inline constexpr std::size_t kMaxNumberTextBytes = 32;

// Writes a finite value with at most 15 significant digits, correctly rounded,
// without trailing zeros, in exponent form ("1.01972E-07", "1E+15") where the
// decimal exponent is below -4 or at least 15. Negative zero is "0".
std::string WriteNumber(double value, std::string_view decimal_separator);

// WriteNumber's text appended to `text`, for callers that gather many results
// in one buffer. Both take their digits from one routine; WriteNumber makes
// its string at once, which is cheaper than appending to an empty one.
void AppendNumber(std::string& text, double value, std::string_view decimal_separator);

}  // namespace kanzaro
