// The two line-oriented modes: --batch requests and a column of values.
#pragma once

#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "cli/output_format.h"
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
  // Digits and notation of the results; null for the default. (Pointers, so
  // that designated initializers may leave them out without a warning.)
  const ResultStyle* style = nullptr;
  // Plain lines, or one record a line (cli/conversion_record.h).
  OutputFormat format = OutputFormat::kPlain;
  // CATEGORY, FROM and TO as given, echoed in the column mode's records.
  const std::array<std::string_view, 3>* names = nullptr;
  // --batch: --input-format (TSV when not given) and --header.
  std::optional<InputFormat> input_format = std::nullopt;
  bool header = false;
};

// The error line for an input line that does not convert and is not UTF-8.
inline constexpr std::string_view kNotUtf8Line =
    "error: the line is not valid UTF-8 (for a Shift_JIS file use --encoding cp932)";
// The error line for every line of an input that starts with a UTF-16 mark.
inline constexpr std::string_view kUtf16Line =
    "error: the input is UTF-16, which is not read (save it as UTF-8, or as Shift_JIS and use "
    "--encoding cp932)";

// Reads CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE lines and writes exactly one line
// for each: the result text or an "error:" line. Returns 0 when every line
// converted, else 1 (also when reading the input failed). CSV lines and a
// header line as `options` say (cli/table_input.h); a header that names no
// request field is reported on `options.errors`, and nothing is converted.
int RunBatch(std::istream& in, std::ostream& out, LineOptions options = {});

// Converts one value a line with the given units, with the same output rules.
int RunColumn(const ResolvedUnits& units, std::istream& in, std::ostream& out,
              LineOptions options = {});

}  // namespace kanzaro::cli
