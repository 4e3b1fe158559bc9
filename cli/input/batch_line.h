// One --batch line read into its fields, with the quick way through a line
// that gives all three names as indices.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "cli/names/unit_lookup.h"

namespace kanzaro::cli {

// A request line CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE as given. The conversion
// and the record's echo both read these fields; nothing splits the line again.
struct BatchLine {
  // CATEGORY, FROM, TO and VALUE in that order, the ones a shorter line lacks
  // empty; VALUE is everything after the third TAB, further TABs included.
  std::array<std::string_view, 4> fields;
  // The number of fields, 1 to 4 (a line without a TAB is one field).
  std::size_t count = 0;
  // Whether CATEGORY, FROM and TO are indices within the catalogue, read
  // into `units` (ReadIndexRequest); the names then need no lookup.
  bool by_index = false;
  ResolvedUnits units;
};

// Splits `line`, trying ReadIndexRequest first.
void ReadBatchLine(std::string_view line, BatchLine& read);

// Reads a line that begins "C<TAB>F<TAB>T<TAB>", each of C, F and T one or two
// digits naming a category and two of its units, into `units`, with `value`
// the rest of the line (which may hold more TABs). False for any other line,
// an index out of range included: those take the general lookup, which also
// words the error.
bool ReadIndexRequest(std::string_view line, ResolvedUnits& units, std::string_view& value);

}  // namespace kanzaro::cli
