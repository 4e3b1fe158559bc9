// The --list output: every category and unit with its index and both spellings.
#pragma once

#include <ostream>

#include "cli/output/result_style.h"

namespace kanzaro::cli {

// One line per category, "INDEX  ASCII  DISPLAY", each followed by its units
// indented the same way, a unit's aliases after its display text as
// "(also psi, lbf/in²)". The display text comes after the fixed columns so
// that wide characters do not disturb them.
// In the other formats: one record per unit, with the category's and the
// unit's index, ASCII spelling and display text, after a header for TSV and CSV.
void WriteCatalogue(std::ostream& out, OutputFormat format = OutputFormat::kPlain);
// The same for one category. Precondition: 0 <= category < kCategoryCount.
void WriteCategory(int category, std::ostream& out, OutputFormat format = OutputFormat::kPlain);

}  // namespace kanzaro::cli
