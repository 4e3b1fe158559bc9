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
  enum class Kind : std::uint8_t {
    kValue,         // `value` is the result
    kInputText,     // a temperature identity: the text, unread, is the result
    kNoConversion,  // as ConversionOutcome::NoConversion
    kFailed,        // `failure_code` says why
  };
  double value = 0.0;
  std::int32_t failure_code = 0;
  Kind kind = Kind::kNoConversion;

  // The kinds are in the outcomes' order, the two results both Converted.
  ConversionOutcome Outcome() const {
    const int k = static_cast<int>(kind);
    return static_cast<ConversionOutcome>(k == 0 ? 0 : k - 1);
  }
};
static_assert(sizeof(Computed) == 16);
static_assert(static_cast<int>(ConversionOutcome::Converted) == 0 &&
              static_cast<int>(ConversionOutcome::NoConversion) == 1 &&
              static_cast<int>(ConversionOutcome::Failed) == 2);

Computed Failed(std::int32_t code) { return {0.0, code, Computed::Kind::kFailed}; }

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
  return {value, 0, Computed::Kind::kValue};
}

Computed ReadFailure(ReadStatus status) {
  return Failed(status == ReadStatus::kNotANumber ? kTypeMismatch : kOverflow);
}

Computed ConvertTemperature(const ConversionRequest& request) {
  const int source = request.SourceIndex;
  const int target = request.TargetIndex;
  const int count = kUnitCounts[UnitCatalogue::kTemperature];
  if (source < 0 || source >= count) return {};
  if (target < 0 || target >= count) return {};
  if (source == target) {
    return {0.0, 0, Computed::Kind::kInputText};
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

ConversionResult ConvertUnits(const ConversionRequest& request) noexcept {
  const Computed computed = Compute(request);
  switch (computed.kind) {
    case Computed::Kind::kValue:
      return {ConversionOutcome::Converted, WriteNumber(computed.value, request.DecimalSeparator),
              0};
    case Computed::Kind::kInputText:
      return {ConversionOutcome::Converted, std::string(request.InputText), 0};
    default:
      return {computed.Outcome(), std::string(), computed.failure_code};
  }
}

ConversionStatus AppendConvertedText(const ConversionRequest& request, std::string& text) noexcept {
  const Computed computed = Compute(request);
  if (computed.kind == Computed::Kind::kValue) {
    AppendNumber(text, computed.value, request.DecimalSeparator);
  } else if (computed.kind == Computed::Kind::kInputText) {
    text += request.InputText;
  }
  return {computed.Outcome(), computed.failure_code};
}

ConvertedValue ConvertToValue(const ConversionRequest& request) noexcept {
  const Computed computed = Compute(request);
  return {{computed.Outcome(), computed.failure_code},
          computed.value,
          computed.kind == Computed::Kind::kInputText};
}

}  // namespace kanzaro
