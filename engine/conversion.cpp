// The conversion: a factor lookup and one multiplication for categories 0 to
// 11, step-by-step formulas for temperature.
#include "engine/conversion.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "engine/catalogue.h"
#include "engine/categories/temperature.h"
#include "engine/factor_table.h"
#include "engine/number_text.h"
#include "engine/temperature_steps.h"
#include "engine/unit_definitions.h"

namespace kanzaro {
namespace {

using categories::temperature::Unit;

ConvertedValue Failed(std::int32_t code) { return {0.0, code, ConversionOutcome::Failed}; }

// The steps of engine/temperature_steps.h spelled out. Every step is its own
// double operation, in this order: merging "* 9 / 5"
// into "* 1.8" would change the last bits and so some shown results.
double ApplyTemperatureSteps(double x, Unit source, Unit target) {
  if (source == Unit::kFahrenheit) {
    x = x - 32;
    x = x * 5;
    x = x / 9;
  } else if (source == Unit::kKelvin) {
    x = x - kKelvinOffset;
  }
  // x is now in degrees Celsius.
  if (target == Unit::kFahrenheit) {
    x = x * 9;
    x = x / 5;
    x = x + 32;
  } else if (target == Unit::kKelvin) {
    x = x + kKelvinOffset;
  }
  return x;
}

// A step that leaves the double range stays infinite through the later ones.
ConvertedValue Finish(double value) {
  if (!std::isfinite(value)) return Failed(kOverflow);
  return {value, 0, ConversionOutcome::Converted};
}

ConvertedValue ReadFailure(ReadStatus status) {
  return Failed(status == ReadStatus::kOutOfRange ? kOverflow : kTypeMismatch);
}

// Out of line, so that the factor path, which nearly every conversion takes,
// is not merged with it (clang would pack both results into one register).
[[gnu::noinline]] ConvertedValue ConvertTemperature(const ConversionRequest& request) {
  const int count = kUnitCounts[UnitCatalogue::kTemperature];
  if (request.SourceIndex < 0 || request.SourceIndex >= count) return {};
  if (request.TargetIndex < 0 || request.TargetIndex >= count) return {};
  const auto source = static_cast<Unit>(request.SourceIndex);
  const auto target = static_cast<Unit>(request.TargetIndex);
  const bool identity = source == target;
  if (identity && request.Identity == IdentityRule::kTextUnread) {
    return {0.0, 0, ConversionOutcome::Converted, true};
  }
  const ReadNumberResult x = ReadNumber(request.InputText, request.DecimalSeparator);
  if (x.status != ReadStatus::kOk) return ReadFailure(x.status);
  if (identity) return {x.value, 0, ConversionOutcome::Converted, true};
  return Finish(ApplyTemperatureSteps(x.value, source, target));
}

[[gnu::always_inline]] inline ConvertedValue ConvertByTable(const ConversionRequest& request) {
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

// Every entry point inlines it, so none pays for a call or for the others.
[[gnu::always_inline]] inline ConvertedValue Compute(const ConversionRequest& request) {
  if (request.CategoryIndex == UnitCatalogue::kTemperature) return ConvertTemperature(request);
  if (request.CategoryIndex >= 0 && request.CategoryIndex < kFactorCategoryCount) {
    return ConvertByTable(request);
  }
  return {};
}

// The outcome and the code copied out of a result before the text forms branch
// on them: g++ then keeps them in registers of their own, some 15 to 20
// instructions a conversion fewer than reading them from the result.
using Status = std::pair<ConversionOutcome, std::int32_t>;
Status StatusOf(const ConvertedValue& converted) {
  return {converted.Outcome, converted.FailureCode};
}

}  // namespace

ConvertedValue ConvertToValue(const ConversionRequest& request) noexcept {
  return Compute(request);
}

ConvertedValue AppendConvertedText(const ConversionRequest& request, std::string& text) noexcept {
  const ConvertedValue converted = Compute(request);
  const Status status = StatusOf(converted);
  if (status.first == ConversionOutcome::Converted) {
    if (converted.IsInputText) {
      text += request.InputText;
    } else {
      AppendNumber(text, converted.Value, request.DecimalSeparator);
    }
  }
  return converted;
}

ConvertedValue WriteConvertedText(const ConversionRequest& request, char* out,
                                  char*& end) noexcept {
  const ConvertedValue converted = Compute(request);
  const Status status = StatusOf(converted);
  end = out;
  if (status.first == ConversionOutcome::Converted) {
    if (converted.IsInputText) {
      const std::string_view text = request.InputText;
      if (!text.empty()) std::memcpy(out, text.data(), text.size());
      end = out + text.size();
    } else {
      end = WriteNumberAt(out, converted.Value, request.DecimalSeparator);
    }
  }
  return converted;
}

// The same as AppendConvertedText, with the text made in one piece rather than
// appended to an empty string, which costs fewer instructions.
ConversionResult ConvertUnits(const ConversionRequest& request) noexcept {
  const ConvertedValue converted = Compute(request);
  const Status status = StatusOf(converted);
  if (status.first != ConversionOutcome::Converted) return {status.first, {}, status.second};
  if (converted.IsInputText) return {status.first, std::string(request.InputText), 0};
  return {status.first, WriteNumber(converted.Value, request.DecimalSeparator), 0};
}

ConvertedValue ConvertByFactor(double factor, std::string_view text,
                               std::string_view decimal_separator) noexcept {
  const ReadNumberResult x = ReadNumber(text, decimal_separator);
  if (x.status != ReadStatus::kOk) return ReadFailure(x.status);
  return Finish(x.value * factor);
}

}  // namespace kanzaro
