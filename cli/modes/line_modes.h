// The line modes, --batch requests and a column of values, and values given as arguments.
#pragma once

#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

#include "cli/names/unit_lookup.h"
#include "cli/output/result_style.h"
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
  // Digits and notation of the results; null for the default. (Pointers, so
  // that designated initializers may leave them out without a warning.)
  const ResultStyle* style = nullptr;
  // Plain lines, or one record a line (cli/output/conversion_record.h).
  OutputFormat format = OutputFormat::kPlain;
  // CATEGORY, FROM and TO as given, echoed in the column mode's records.
  const std::array<std::string_view, 3>* names = nullptr;
  // --batch: --input-format (TSV when not given) and --header.
  std::optional<InputFormat> input_format = std::nullopt;
  bool header = false;
};

// Reads CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE lines and writes exactly one line
// for each: the result text or an "error:" line. Returns 0 when every line
// converted, else 1 (also when reading the input failed). CSV lines and a
// header line as `options` say (cli/input/table_input.h); a header that names no
// request field is reported on `options.errors`, and nothing is converted.
int RunBatch(std::istream& in, std::ostream& out, LineOptions options = {});

// Converts one value a line with the given units, with the same output rules.
int RunColumn(const ResolvedUnits& units, std::istream& in, std::ostream& out,
              LineOptions options = {});

// Converts each of `values` (given as arguments) into its line, as the
// column mode converts its lines. Returns 0 when every value converted, else 1.
int RunValues(const ResolvedUnits& units, std::span<const std::string_view> values,
              std::ostream& out, LineOptions options = {});

}  // namespace kanzaro::cli
