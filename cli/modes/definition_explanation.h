// --explain for a pair with no listed factor: FROM or TO is a size outside the
// catalogue, converted by the exact definitions.
#pragma once

#include <ostream>
#include <string_view>

#include "cli/names/unit_lookup.h"
#include "cli/output/result_style.h"

namespace kanzaro::cli {

// Says that no listed factor exists, then the factor by definitions, the exact
// ratio, each side's size in the category's SI unit and the definition of each
// symbol used. Precondition: `units.ByDefinition()`, `from` and `to` the names
// that resolved to it.
void WriteDefinitionExplanation(const ResolvedUnits& units, std::string_view from,
                                std::string_view to, std::ostream& out, OutputFormat format);

}  // namespace kanzaro::cli
