// How far each listed factor lies from the exact ratio of its units'
// definitions: the --audit table and the --explain text.
#pragma once

#include <ostream>
#include <string>

#include "cli/names/unit_lookup.h"
#include "cli/output/result_style.h"

namespace kanzaro::cli {

// (listed - exact) / exact as %+.3e would write it, whatever the locale.
std::string DeviationText(double listed, double exact);

// The header line, then one line per ordered pair of units of every factor
// category, in catalogue order: category, from, to (ASCII spellings), listed
// factor, exact factor (each the shortest text that reads back as its double),
// deviation. Plain and TSV are the same; CSV and JSON as the record writer
// writes them.
void WriteAudit(std::ostream& out, OutputFormat format = OutputFormat::kPlain);

// Everything about one pair. For a factor category: the listed factor, its
// mirror (TO -> FROM as listed) and their product, the exact factor and the
// exact ratio, the deviation, the trusted digits and the two definitions; for
// temperature the steps of its formula. Plain writes one labelled line each,
// the other formats one record after a header.
void WriteExplanation(const ResolvedUnits& units, std::ostream& out,
                      OutputFormat format = OutputFormat::kPlain);

}  // namespace kanzaro::cli
