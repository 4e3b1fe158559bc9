// ConvertUnits: a factor lookup and one multiplication for categories 0 to 11,
// step-by-step formulas for temperature.
#include "engine/conversion.h"

#include <cmath>

#include "engine/catalogue.h"
#include "engine/factor_table.h"
#include "engine/number_text.h"
#include "engine/unit_definitions.h"

namespace kanzaro {
namespace {

enum TemperatureUnit { kCelsius = 0, kFahrenheit = 1, kKelvin = 2 };

// The double nearest to 273.15.
constexpr double kKelvinOffset = 273.15;

ConversionResult Failed(std::int32_t code) {
  return {ConversionOutcome::Failed, std::string(), code};
}

// Every step is its own double operation, in this order: merging "* 9 / 5"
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
ConversionResult Finish(double value, std::string_view decimal_separator) {
  if (!std::isfinite(value)) return Failed(kOverflow);
  return {ConversionOutcome::Converted, WriteNumber(value, decimal_separator), 0};
}

ConversionResult ReadFailure(ReadStatus status) {
  return Failed(status == ReadStatus::kNotANumber ? kTypeMismatch : kOverflow);
}

ConversionResult ConvertTemperature(const ConversionRequest& request) {
  const int source = request.SourceIndex;
  const int target = request.TargetIndex;
  const int count = kUnitCounts[UnitCatalogue::kTemperature];
  if (source < 0 || source >= count) return {};
  if (target < 0 || target >= count) return {};
  if (source == target) {
    return {ConversionOutcome::Converted, std::string(request.InputText), 0};
  }
  const ReadNumberResult x = ReadNumber(request.InputText, request.DecimalSeparator);
  if (x.status != ReadStatus::kOk) return ReadFailure(x.status);
  return Finish(ApplyTemperatureSteps(x.value, source, target), request.DecimalSeparator);
}

ConversionResult ConvertByFactor(const ConversionRequest& request) {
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
  return Finish(x.value * factor, request.DecimalSeparator);
}

}  // namespace

ConversionResult ConvertUnits(const ConversionRequest& request) noexcept {
  if (request.CategoryIndex == UnitCatalogue::kTemperature) return ConvertTemperature(request);
  if (request.CategoryIndex >= 0 && request.CategoryIndex < kFactorCategoryCount) {
    return ConvertByFactor(request);
  }
  return {};
}

}  // namespace kanzaro
