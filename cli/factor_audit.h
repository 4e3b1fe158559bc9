// How far each listed factor lies from the exact ratio of its units'
// definitions: the --audit table and the --explain text.
#pragma once

#include <ostream>
#include <string>

#include "cli/unit_lookup.h"

namespace kanzaro::cli {

// The shortest text that reads back as `factor`, which gives back the digits
// the table lists (0.621371192, 9.80665e-06).
std::string ListedFactorText(double factor);
// `factor` with 17 significant digits, enough to name the double exactly.
std::string ExactFactorText(double factor);
// (listed - exact) / exact as %+.3e would write it, whatever the locale.
std::string DeviationText(double listed, double exact);

// The header line, then one TSV line per ordered pair of units of every factor
// category, in catalogue order: category, from, to (ASCII spellings), listed
// factor, exact factor, deviation.
void WriteAudit(std::ostream& out);

// Five lines for one pair of a factor category: the listed factor, the exact
// factor, the deviation, and the definitions of the two units.
// Precondition: `units.category` converts by a factor table.
void WriteExplanation(const ResolvedUnits& units, std::ostream& out);

}  // namespace kanzaro::cli
