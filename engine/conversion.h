// One conversion of a number text from a source unit to a target unit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/number_text.h"

namespace kanzaro {

// Failure codes as the window's arithmetic reports them; only kTypeMismatch
// is shown.
inline constexpr std::int32_t kTypeMismatch = 13;
inline constexpr std::int32_t kOverflow = 6;
inline constexpr std::int32_t kSubscriptOutOfRange = 9;

// What the user is told when the text is not a number (kTypeMismatch).
inline constexpr std::string_view kTypeMismatchPrompt = "文字列は入力できません";

// Which factors a factor category multiplies by: the table's, as listed (what
// the window uses), or the exact ratio of the two units' definitions.
enum class FactorSource { kListed, kExact };

// What a temperature unit converted to itself gives: its text as typed, unread
// (the window's rule), or that text only when it reads as a number and else
// the failure any other pair gives (for callers that promise a number).
enum class IdentityRule : std::uint8_t { kTextUnread, kTextIfNumber };

struct ConversionRequest {
  std::int16_t CategoryIndex = -1;  // -1: no category selected
  std::int16_t SourceIndex = -1;
  std::int16_t TargetIndex = -1;
  std::string_view InputText;  // as typed, neither trimmed nor normalised
  // The user's decimal separator; "." is always accepted besides it.
  std::string_view DecimalSeparator = ".";
  FactorSource Factors = FactorSource::kListed;  // temperature ignores it
  IdentityRule Identity = IdentityRule::kTextUnread;
};

// One byte, so that the computed result stays in two registers.
enum class ConversionOutcome : std::uint8_t {
  Converted,     // there is a result
  NoConversion,  // no known category or source unit (or temperature target)
  Failed,        // FailureCode says why
};

// What a conversion computes before any text is written. Sixteen bytes, so
// that it comes back in registers.
struct ConvertedValue {
  // With Converted, the result; for a temperature identity the number its text
  // reads as (IdentityRule::kTextIfNumber) or 0 (unread).
  double Value = 0.0;
  std::int32_t FailureCode = 0;
  ConversionOutcome Outcome = ConversionOutcome::NoConversion;
  // A temperature identity: the result's text is the request's, as typed.
  bool IsInputText = false;
};
static_assert(sizeof(ConvertedValue) == 16);

// The conversion itself: pure and stateless; never throws. Checks run in this
// order: category, source unit, target unit (a factor category's bad target
// fails with kSubscriptOutOfRange before the text is read), then the text.
ConvertedValue ConvertToValue(const ConversionRequest& request) noexcept;

// The same conversion with its result text appended to `text` (only when
// Converted), for callers that gather many results in one buffer: the number
// as the window shows it (15 significant digits, the request's separator), or
// a temperature identity's text as typed.
ConvertedValue AppendConvertedText(const ConversionRequest& request, std::string& text) noexcept;

// The room WriteConvertedText needs at `out`: a number's, or a temperature
// identity's text as typed, whichever is longer.
inline std::size_t ConvertedTextRoom(const ConversionRequest& request) noexcept {
  return std::max(NumberTextRoom(request.DecimalSeparator), request.InputText.size());
}

// The same conversion with its result text written at `out`, which has
// ConvertedTextRoom(request) bytes, for callers with a buffer of their own;
// `end` is set to where the text ends (`out` unless Converted).
ConvertedValue WriteConvertedText(const ConversionRequest& request, char* out, char*& end) noexcept;

struct ConversionResult {
  ConversionOutcome Outcome = ConversionOutcome::NoConversion;
  std::string ResultText;  // with Converted, the text AppendConvertedText appends
  std::int32_t FailureCode = 0;
};

// The same conversion with its result text in a string of its own: the
// window's.
ConversionResult ConvertUnits(const ConversionRequest& request) noexcept;

// A value multiplied by a factor that no table lists (the ratio of two exact
// definitions), read and checked as a conversion reads and checks its input.
ConvertedValue ConvertByFactor(double factor, std::string_view text,
                               std::string_view decimal_separator) noexcept;

}  // namespace kanzaro
