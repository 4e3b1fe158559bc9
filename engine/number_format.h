// Result text with a chosen number of significant digits and a chosen notation,
// for callers that let the user pick them; the window keeps WriteNumber's form.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/number_text.h"

namespace kanzaro {

// auto: WriteNumber's form ("%.NG": plain, or exponent form for very large or
// small magnitudes); scientific: always "1.234E+05"; engineering: an exponent
// that is a multiple of 3 and one to three digits before the point ("123.4E+03").
enum class Notation { kAuto, kScientific, kEngineering };

inline constexpr int kMinSignificantDigits = 1;
inline constexpr int kMaxSignificantDigits = 17;  // enough to name any double
inline constexpr int kDefaultSignificantDigits = 15;

struct NumberFormat {
  int digits = kDefaultSignificantDigits;  // kMinSignificantDigits..kMaxSignificantDigits
  Notation notation = Notation::kAuto;

  bool IsDefault() const {
    return digits == kDefaultSignificantDigits && notation == Notation::kAuto;
  }
};

// A finite value rounded to `digits` significant digits (correctly, ties to
// even on the exact binary value), without trailing zeros, "." as the decimal
// separator, and the exponent as "E", a sign and at least two digits. Zero,
// negative zero too, is "0" in auto notation and "0E+00" in the others. With
// the default format the text is WriteNumber's, byte for byte.
void AppendFormattedNumber(std::string& text, double value, NumberFormat format);
std::string FormatNumber(double value, NumberFormat format);

// The room WriteFormattedNumber needs at `out`: more than its longest text
// ("-1.2345678901234567E-308"), which it may write past in whole words; the
// default format is WriteNumberAt's with ".".
inline constexpr std::size_t kFormattedNumberRoom = NumberTextRoom(".");
static_assert(kFormattedNumberRoom >= kWriteGeneralRoom);

// The same text at `out`, which has kFormattedNumberRoom bytes; returns where
// it ends. For callers with a buffer of their own.
char* WriteFormattedNumber(char* out, double value, NumberFormat format);

// C's "%.<decimals>e": one digit, the point, exactly `decimals` more digits
// (trailing zeros kept), "e", a sign and at least two exponent digits
// ("1.682e-05", "0.000e+00"). 0 <= decimals <= 16.
std::string ExponentText(double value, int decimals);

// The shortest text that reads back as `value` ("0.3048", "1e-06"), in the
// form std::to_chars chooses.
std::string ShortestText(double value);

// The largest N, at most `max_digits`, for which two positive decimals, each
// rounded half away from zero to N significant digits, are the same number; 1
// when they differ even in the first. The texts are digits with at most one
// "." and an optional exponent ("0.003785011", "1e-06"); a decimal cut short
// (not rounded) after more than `max_digits` digits rounds as the whole would.
int AgreeingDigits(std::string_view a, std::string_view b, int max_digits);

}  // namespace kanzaro
