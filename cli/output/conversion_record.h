// One conversion as a record: the request echoed, the result and its status.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "cli/output/result_style.h"

namespace kanzaro::cli {

// The names of a conversion record's fields, in their order; TSV and CSV
// carry them in this order without a header, so that every output line
// stays the line of its input.
// `basis` says what the result was converted by: "listed" (the table's factor,
// as the window converts), "exact" (--exact), "definition" (FROM or TO is no
// catalogue unit: the exact definitions) or "formula" (temperature); empty
// when the names were not found. `reference` is "gauge" or "absolute" for
// pressures so marked (MPaG, kPa(abs)), else empty.
inline constexpr std::array<std::string_view, 9> kConversionFields = {
    "category", "from", "to", "value", "result", "status", "message", "basis", "reference"};

struct RecordField;

// The request as the user gave it, and the other columns of its line.
struct RequestEcho {
  std::string_view category;
  std::string_view from;
  std::string_view to;
  std::string_view value;
  std::string_view basis = {};
  std::string_view reference = {};
  std::span<const RecordField> passed_through = {};
};

// A --batch line split into the fields it has; a line with fewer than four
// leaves the rest empty, and the value is everything after the third TAB.
RequestEcho EchoOfBatchLine(std::string_view line);

// Appends the record of one conversion: `outcome` is what the plain format
// prints for it, the result text or an "error:" line. Status "ok" with the
// result, or "error" with the message (without "error: "), then the fields
// passed through. No newline.
void AppendConversionRecord(OutputFormat format, const RequestEcho& echo, std::string_view outcome,
                            bool converted, std::string& out);

}  // namespace kanzaro::cli
