// One conversion as its output line: the plain line, or a record of the
// request echoed, the result and its status.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "cli/output/output_block.h"
#include "cli/output/result_style.h"

namespace kanzaro::cli {

// The names of a conversion record's fields, in their order: the one table
// that the TSV and CSV header, the JSON keys and JSON's quick path all read.
// TSV and CSV carry them in this order without a header, so that every
// output line stays the line of its input.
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
  // Shown after a converted result in the plain format (--all: the unit's
  // display text); no field of a record.
  std::string_view plain_unit = {};
  // CATEGORY, FROM and TO are known to be digits (an index request): nothing
  // in them to escape in any format.
  bool digit_names = false;
};

// Appends the line of one conversion, without the newline: `outcome` is the
// result text or an "error:" line. Plain: `outcome`, then " " and
// `echo.plain_unit` after a result when there is one. A record: status "ok"
// with the result, or "error" with the message (without "error: "), then the
// fields passed through.
void AppendResultLine(OutputFormat format, const RequestEcho& echo, std::string_view outcome,
                      bool converted, OutputBlock& out);

}  // namespace kanzaro::cli
