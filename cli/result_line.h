// One value converted into the line the command line prints for it.
#pragma once

#include <string>
#include <string_view>

#include "cli/unit_lookup.h"
#include "engine/conversion.h"

namespace kanzaro::cli {

// The "error:" line for a result that is not Converted.
std::string FailureLine(const ConversionStatus& result);

// Converts `value` (read with "." as the decimal separator) with the chosen
// factors and appends the result text, or the failure line, to `line`,
// without a newline. Returns whether the value converted.
bool AppendConversion(const ResolvedUnits& units, FactorSource factors, std::string_view value,
                      std::string& line);

}  // namespace kanzaro::cli
