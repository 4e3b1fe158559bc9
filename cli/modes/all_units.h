// --all: one value shown in every unit of its category.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "cli/modes/line_modes.h"
#include "cli/output/result_style.h"

namespace kanzaro::cli {

// For each VALUE in turn, one line for every unit of the category, in
// catalogue order: plain "RESULT UNIT" (the unit's display text) or an
// "error:" line, else a conversion record (cli/output/conversion_record.h) whose
// `to` is the unit's ASCII spelling. `from` is `units.source` (or, when it is
// no catalogue unit, `names[1]` read again for each target), `units.target`
// is not used; `names` are CATEGORY and FROM as given. Returns 0 when every
// conversion succeeded, else 1.
int WriteAllUnits(const ResolvedUnits& units, std::span<const std::string_view, 2> names,
                  std::span<const std::string_view> values, const LineOptions& options,
                  std::ostream& out);

}  // namespace kanzaro::cli
