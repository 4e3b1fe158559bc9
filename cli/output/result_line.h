// One value converted into the line the command line prints for it.
#pragma once

#include <string>
#include <string_view>

#include "cli/names/unit_lookup.h"
#include "cli/names/unit_meaning.h"
#include "cli/names/unit_messages.h"
#include "cli/output/output_block.h"
#include "cli/output/result_style.h"
#include "engine/catalogue.h"
#include "engine/conversion.h"

namespace kanzaro::cli {

// The "error:" line for a result that is not Converted.
std::string FailureLine(const ConvertedValue& result);

// Converts `value` (read with "." as the decimal separator) with the chosen
// factors and appends the result text, or the failure line, to `line`,
// without a newline. Returns whether the value converted.
bool AppendConversion(const ResolvedUnits& units, FactorSource factors, std::string_view value,
                      OutputBlock& line);

// The same with the result written in `style`. The default style is the
// window's text, as above; any other writes a temperature identity's number
// in the style too, not the text as given.
bool AppendConversion(const ResolvedUnits& units, FactorSource factors, const ResultStyle& style,
                      std::string_view value, OutputBlock& line);

// What a result of this pair is converted by, as records name it
// (kConversionFields' "basis"). Inline, as ReferenceOf: every record asks.
inline std::string_view BasisOf(const ResolvedUnits& units, FactorSource factors) {
  if (units.ByDefinition()) return kDefinitionBasis;
  if (units.category == UnitCatalogue::kTemperature) return "formula";
  return factors == FactorSource::kExact ? "exact" : "listed";
}
// "gauge", "absolute" or empty (kConversionFields' "reference").
inline std::string_view ReferenceOf(const ResolvedUnits& units) {
  return ReferenceWord(static_cast<PressureReference>(units.reference));
}

// The significant digits `style` gives a result of this pair.
NumberFormat NumberFormatFor(const ResolvedUnits& units, FactorSource factors,
                             const ResultStyle& style);

}  // namespace kanzaro::cli
