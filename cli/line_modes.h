// The two line-oriented modes: --batch requests and a column of values.
#pragma once

#include <istream>
#include <ostream>

#include "cli/unit_lookup.h"
#include "engine/conversion.h"

namespace kanzaro::cli {

struct LineOptions {
  // Flush after every line, for a user typing at a terminal; otherwise the
  // output goes out in large blocks.
  bool flush_each_line = false;
  // Where a failure to read the input is reported; it is no input line, so it
  // does not go to the output.
  std::ostream* errors = nullptr;
  // Listed factors, as the window converts, or the exact ones (--exact).
  FactorSource factors = FactorSource::kListed;
};

// Reads CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE lines and writes exactly one line
// for each: the result text or an "error:" line. Returns 0 when every line
// converted, else 1 (also when reading the input failed).
int RunBatch(std::istream& in, std::ostream& out, LineOptions options = {});

// Converts one value a line with the given units, with the same output rules.
int RunColumn(const ResolvedUnits& units, std::istream& in, std::ostream& out,
              LineOptions options = {});

}  // namespace kanzaro::cli
