// --batch input as a table: CSV (RFC 4180) or TSV lines split into fields,
// and a header line that says which column holds CATEGORY, FROM, TO and VALUE.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options/parsed_options.h"

namespace kanzaro::cli {

// Splits one line into its fields, unquoted. CSV: fields between commas, a
// field in quotes may hold commas and doubled quotes; a record is one line
// (a quote left open at its end is an error, not a field that goes on). TSV:
// fields between TABs, as they are. False with `error` set ("error: ...") when
// the line is no CSV record.
bool SplitFields(InputFormat format, std::string_view line, std::vector<std::string>& fields,
                 std::string& error);

// The format of a header line: TSV when it holds a TAB, else CSV when it holds
// a comma, else TSV.
InputFormat FormatOfHeader(std::string_view line);

// Where the four request fields stand, and the columns passed through.
struct Columns {
  std::size_t category = 0;
  std::size_t from = 1;
  std::size_t to = 2;
  std::size_t value = 3;
  std::size_t count = 4;                 // fields every line must have
  std::vector<std::size_t> others;       // passed through, in their order
  std::vector<std::string> other_names;  // their names, from the header
};

// The names a header may give each request field, English (any case) or
// Japanese; spaces around a name are ignored.
struct HeaderName {
  std::string_view field;  // "CATEGORY"
  std::vector<std::string_view> names;
};
const std::vector<HeaderName>& HeaderNames();

// The columns a header line names; nullopt with `error` set when it lacks a
// request field or names one twice.
std::optional<Columns> ReadHeader(const std::vector<std::string>& names, std::string& error);

}  // namespace kanzaro::cli
