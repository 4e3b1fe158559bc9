// The quick way through a --batch line that gives all three names as indices.
#pragma once

#include <string_view>

#include "cli/names/unit_lookup.h"

namespace kanzaro::cli {

// Reads a line that begins "C<TAB>F<TAB>T<TAB>", each of C, F and T one or two
// digits naming a category and two of its units, into `units`, with `value`
// the rest of the line (which may hold more TABs). False for any other line,
// an index out of range included: those take the general lookup, which also
// words the error.
bool ReadIndexRequest(std::string_view line, ResolvedUnits& units, std::string_view& value);

}  // namespace kanzaro::cli
