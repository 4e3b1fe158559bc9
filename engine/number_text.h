// Number text: reading a typed number and writing a result, independent of the
// C library's locale. The caller hands in the decimal separator of its locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// Accepts [+-] digits [sep digits] [(e|E) [+-] digits], where at least one
// digit stands before the exponent and sep is "." or `decimal_separator`.
// The value is correctly rounded; a magnitude too small for a double reads as
// (signed) zero. Group separators, spaces, "nan", "inf" and hex are rejected.
ReadNumberResult ReadNumber(std::string_view text, std::string_view decimal_separator) noexcept;

// The longest text WriteNumber produces ("-1.23456789012345E-308" and similar).
inline constexpr std::size_t kMaxNumberTextBytes = 32;

// The room WriteGeneral needs at `out`: more than its text, so that it can
// move digits in whole words.
inline constexpr std::size_t kWriteGeneralRoom = 48;

// Writes a finite value with at most 15 significant digits, correctly rounded,
// without trailing zeros, in exponent form ("1.01972E-07", "1E+15") where the
// decimal exponent is below -4 or at least 15. Negative zero is "0".
std::string WriteNumber(double value, std::string_view decimal_separator);

// The room WriteNumberAt needs at `out` with this separator.
constexpr std::size_t NumberTextRoom(std::string_view decimal_separator) {
  return kWriteGeneralRoom + decimal_separator.size();
}

// WriteNumber's text at `out`, which has NumberTextRoom(decimal_separator)
// bytes (the writer moves digits in whole words past the text's end); returns
// where the text ends. For callers that gather many results in a buffer of
// their own.
char* WriteNumberAt(char* out, double value, std::string_view decimal_separator);

// WriteNumber's text appended to `text`. All three take their digits from one
// routine; WriteNumber makes its string at once, which is cheaper than
// appending to an empty one.
void AppendNumber(std::string& text, double value, std::string_view decimal_separator);

// "%.<digits>G" as C writes it, with "E" as the exponent mark, "." as the
// separator and "0" for both zeros, at `out`, which has kWriteGeneralRoom
// bytes; returns the end. 1 <= digits <= 17.
char* WriteGeneral(char* out, double value, int digits);

}  // namespace kanzaro
