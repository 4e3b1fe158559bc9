// Records as lines of TSV, CSV (RFC 4180) or JSON Lines, one line a record, so
// that a program reads what kanzaro-convert writes with a standard parser.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/output_format.h"

namespace kanzaro::cli {

struct RecordField {
  std::string_view name;   // plain ASCII, written as it is
  std::string_view value;  // any bytes; see AppendRecord
};

// The header line of a table, the field names, for TSV and CSV; nothing for
// JSON, whose records carry their names. No newline. Precondition: not plain.
void AppendHeader(OutputFormat format, std::span<const std::string_view> names, std::string& out);

// One record, without the newline. Every value is a string. Control characters
// (TAB, CR and LF among them) and bytes that are not UTF-8 are written as
// \xNN first, as in error lines, so a record never spans two lines, a TSV
// field never holds a TAB and JSON is always valid UTF-8; CSV then quotes a
// field with a comma or a quote, doubling its quotes, and JSON escapes quotes
// and backslashes. Precondition: not plain.
void AppendRecord(OutputFormat format, std::span<const RecordField> fields, std::string& out);

}  // namespace kanzaro::cli
