// One conversion of a number text from a source unit to a target unit.
#pragma once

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

struct ConversionRequest {
  std::int16_t CategoryIndex = -1;  // -1: no category selected
  std::int16_t SourceIndex = -1;
  std::int16_t TargetIndex = -1;
  std::string_view InputText;  // as typed, neither trimmed nor normalised
  // The user's decimal separator; "." is always accepted besides it.
  std::string_view DecimalSeparator = ".";
  FactorSource Factors = FactorSource::kListed;  // temperature ignores it
};

// One byte, so that the engine's intermediate result stays in two registers.
enum class ConversionOutcome : std::uint8_t {
  Converted,     // ResultText holds the text to show
  NoConversion,  // no known category or source unit (or temperature target)
  Failed,        // FailureCode says why
};

struct ConversionResult {
  ConversionOutcome Outcome = ConversionOutcome::NoConversion;
  std::string ResultText;
  std::int32_t FailureCode = 0;
};

// Pure and stateless; never throws. Checks run in this order: category,
// source unit, target unit (a factor category's bad target fails with
// kSubscriptOutOfRange before the text is read), then the text. Temperature identities return the
// text unread.
ConversionResult ConvertUnits(const ConversionRequest& request) noexcept;

// A conversion's outcome without its text.
struct ConversionStatus {
  ConversionOutcome Outcome = ConversionOutcome::NoConversion;
  std::int32_t FailureCode = 0;
};

// What reading a number text comes to: Converted when it reads, else Failed
// with kTypeMismatch (not a number) or kOverflow (beyond the double range).
ConversionStatus ReadingStatus(ReadStatus status) noexcept;

// ConvertUnits with the result text appended to `text` (only when Converted)
// instead of returned, for callers that gather many results in one buffer.
// Both run the same computation; ConvertUnits only makes its text in one piece.
ConversionStatus AppendConvertedText(const ConversionRequest& request, std::string& text) noexcept;

// What a conversion comes to before any text is written, for callers that
// write the number in a form of their own. `value` is the result when the
// outcome is Converted and `is_input_text` is false; a temperature identity
// sets `is_input_text`: its result is the request's text, unread.
struct ConvertedValue {
  ConversionStatus status;
  double value = 0.0;
  bool is_input_text = false;
};
ConvertedValue ConvertToValue(const ConversionRequest& request) noexcept;

// A value multiplied by a factor that no table lists (the ratio of two exact
// definitions), read and checked as ConvertUnits reads and checks its input.
ConvertedValue ConvertByFactor(double factor, std::string_view text,
                               std::string_view decimal_separator) noexcept;

}  // namespace kanzaro
