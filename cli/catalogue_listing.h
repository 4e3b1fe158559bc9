// The --list output: every category and unit with its index and both spellings.
#pragma once

#include <ostream>

#include "cli/output_format.h"

namespace kanzaro::cli {

// One line per category, "INDEX  ASCII  DISPLAY", each followed by its units
// indented the same way. The display text comes last so that wide characters
// do not disturb the columns.
// In the other formats: one record per unit, with the category's and the
// unit's index, ASCII spelling and display text, after a header for TSV and CSV.
void WriteCatalogue(std::ostream& out, OutputFormat format = OutputFormat::kPlain);

}  // namespace kanzaro::cli
