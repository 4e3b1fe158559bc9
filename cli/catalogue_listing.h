// The --list output: every category and unit with its index and both spellings.
#pragma once

#include <ostream>

namespace kanzaro::cli {

// One line per category, "INDEX  ASCII  DISPLAY", each followed by its units
// indented the same way. The display text comes last so that wide characters
// do not disturb the columns.
void WriteCatalogue(std::ostream& out);

}  // namespace kanzaro::cli
