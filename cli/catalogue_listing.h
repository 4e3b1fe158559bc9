// The --list output: every category and unit with its index and both spellings.
#pragma once

#include <ostream>

namespace kanzaro::cli {

// One line per category, "INDEX  ASCII  DISPLAY", each followed by its units
// indented the same way, a unit's aliases after its display text as
// "(also psi, lbf/in²)". The display text comes after the fixed columns so
// that wide characters do not disturb them.
void WriteCatalogue(std::ostream& out);
// The same for one category. Precondition: 0 <= category < kCategoryCount.
void WriteCategory(int category, std::ostream& out);

}  // namespace kanzaro::cli
