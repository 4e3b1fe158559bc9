// ConvertUnits: a factor lookup and one multiplication for categories 0 to 11,
// step-by-step formulas for temperature.
#include "engine/conversion.h"

#include <cmath>

#include "engine/catalogue.h"
#include "engine/factor_table.h"
#include "engine/number_text.h"
#include "engine/temperature_steps.h"
#include "engine/unit_definitions.h"

namespace kanzaro {
namespace {

enum TemperatureUnit { kCelsius = 0, kFahrenheit = 1, kKelvin = 2 };

// What a conversion comes to before any text is written. Sixteen bytes, so
// that it comes back in registers.
struct Computed {
  double value = 0.0;  // the result when Converted, unless `is_input_text`
  std::int32_t failure_code = 0;
  ConversionOutcome outcome = ConversionOutcome::NoConversion;
  bool is_input_text = false;  // a temperature identity: the text, unread, is the result

  ConversionStatus Status() const { return {outcome, failure_code}; }
};
static_assert(sizeof(Computed) == 16);

Computed Failed(std::int32_t code) { return {0.0, code, ConversionOutcome::Failed}; }

// The steps of engine/temperature_steps.h spelled out. Every step is its own
// double operation, in this order: merging "* 9 / 5"
// into "* 1.8" would change the last bits and so some shown results.
double ApplyTemperatureSteps(double x, int source, int target) {
  if (source == kFahrenheit) {
    x = x - 32;
    x = x * 5;
    x = x / 9;
  } else if (source == kKelvin) {
    x = x - kKelvinOffset;
  }
  // x is now in degrees Celsius.
  if (target == kFahrenheit) {
    x = x * 9;
    x = x / 5;
    x = x + 32;
  } else if (target == kKelvin) {
    x = x + kKelvinOffset;
  }
  return x;
}

// A step that leaves the double range stays infinite through the later ones.
Computed Finish(double value) {
  if (!std::isfinite(value)) return Failed(kOverflow);
  return {value, 0, ConversionOutcome::Converted};
}

Computed ReadFailure(ReadStatus status) { return Failed(ReadingStatus(status).FailureCode); }

Computed ConvertTemperature(const ConversionRequest& request) {
  const int source = request.SourceIndex;
  const int target = request.TargetIndex;
  const int count = kUnitCounts[UnitCatalogue::kTemperature];
  if (source < 0 || source >= count) return {};
  if (target < 0 || target >= count) return {};
  if (source == target) {
    return {0.0, 0, ConversionOutcome::Converted, true};
  }
  const ReadNumberResult x = ReadNumber(request.InputText, request.DecimalSeparator);
  if (x.status != ReadStatus::kOk) return ReadFailure(x.status);
  return Finish(ApplyTemperatureSteps(x.value, source, target));
}

[[gnu::always_inline]] inline Computed ConvertByFactor(const ConversionRequest& request) {
  const FactorTable& table = request.Factors == FactorSource::kExact
                                 ? ExactFactorTableOf(request.CategoryIndex)
                                 : FactorTableOf(request.CategoryIndex);
  const int source = request.SourceIndex;
  const int target = request.TargetIndex;
  if (source < 0 || source >= table.Size()) return {};
  const FactorRow row = table.Row(source);
  // The target is checked before the text is read.
  if (target < 0 || target >= table.Size()) return Failed(kSubscriptOutOfRange);
  const double factor = row[static_cast<std::size_t>(target)];
  const ReadNumberResult x = ReadNumber(request.InputText, request.DecimalSeparator);
  if (x.status != ReadStatus::kOk) return ReadFailure(x.status);
  return Finish(x.value * factor);
}

// Both entry points inline it, so neither pays for the other.
[[gnu::always_inline]] inline Computed Compute(const ConversionRequest& request) {
  if (request.CategoryIndex == UnitCatalogue::kTemperature) return ConvertTemperature(request);
  if (request.CategoryIndex >= 0 && request.CategoryIndex < kFactorCategoryCount) {
    return ConvertByFactor(request);
  }
  return {};
}

}  // namespace

ConversionStatus ReadingStatus(ReadStatus status) noexcept {
  switch (status) {
    case ReadStatus::kNotANumber:
      return {ConversionOutcome::Failed, kTypeMismatch};
    case ReadStatus::kOutOfRange:
      return {ConversionOutcome::Failed, kOverflow};
    case ReadStatus::kOk:
      break;
  }
  return {ConversionOutcome::Converted, 0};
}

ConversionStatus AppendConvertedText(const ConversionRequest& request, std::string& text) noexcept {
  const Computed computed = Compute(request);
  if (computed.outcome == ConversionOutcome::Converted) {
    if (computed.is_input_text) {
      text += request.InputText;
    } else {
      AppendNumber(text, computed.value, request.DecimalSeparator);
    }
  }
  return computed.Status();
}

// The same computation as AppendConvertedText; the result is built in place,
// its text made in one piece rather than appended to an empty string.
ConversionResult ConvertUnits(const ConversionRequest& request) noexcept {
  const Computed computed = Compute(request);
  const ConversionStatus status = computed.Status();
  if (status.Outcome != ConversionOutcome::Converted) {
    return {status.Outcome, std::string(), status.FailureCode};
  }
  if (computed.is_input_text) return {status.Outcome, std::string(request.InputText), 0};
  return {status.Outcome, WriteNumber(computed.value, request.DecimalSeparator), 0};
}

ConvertedValue ConvertByFactor(double factor, std::string_view text,
                               std::string_view decimal_separator) noexcept {
  const ReadNumberResult x = ReadNumber(text, decimal_separator);
  const Computed computed =
      x.status != ReadStatus::kOk ? ReadFailure(x.status) : Finish(x.value * factor);
  return {computed.Status(), computed.value, false};
}

ConvertedValue ConvertToValue(const ConversionRequest& request) noexcept {
  const Computed computed = Compute(request);
  return {computed.Status(), computed.value, computed.is_input_text};
}

}  // namespace kanzaro
