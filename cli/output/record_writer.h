// Records as lines of TSV, CSV (RFC 4180) or JSON Lines, one line a record, so
// that a program reads what kanzaro-convert writes with a standard parser.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "cli/output/output_block.h"
#include "cli/output/result_style.h"

namespace kanzaro::cli {

struct RecordField {
  std::string_view name;   // the program's own plain ASCII, or a header's, escaped as a value
  std::string_view value;  // any bytes; see AppendRecord
};

// Whether a table in this format starts with a header line of the field
// names: TSV and CSV; JSON's records carry their names.
inline bool HasHeaderLine(OutputFormat format) {
  return format == OutputFormat::kTsv || format == OutputFormat::kCsv;
}

// The header line of a table, the field names; nothing for a format without
// one (HasHeaderLine). No newline. Precondition: not plain.
void AppendHeader(OutputFormat format, std::span<const std::string_view> names, OutputBlock& out);

// One record, without the newline. Every value is a string. Control and
// invisible characters (TAB, CR and LF among them, see PrintableText) and
// bytes that are not UTF-8 are written as \xNN first, as in error lines, so a
// record never spans two lines, a TSV field never holds a TAB and JSON is
// always valid UTF-8. In TSV and CSV a value a spreadsheet would take for a
// formula (see StartsLikeFormula) gets a leading "'", so that it stays text,
// and a TSV value that starts with a quote starts with \x22 instead, which
// every reader takes as text; CSV then quotes a field with a comma or a quote,
// doubling its quotes, and JSON escapes quotes and backslashes.
// Precondition: not plain.
void AppendRecord(OutputFormat format, std::span<const RecordField> fields, OutputBlock& out);

// Whether `value` is a decimal number as the program writes and reads them:
// an optional sign, digits with at most one ".", an optional exponent.
bool IsNumberText(std::string_view value);

// Whether a spreadsheet opening the field would run it as a formula: it
// starts with "=", "+", "-" or "@" and is no number ("-5" and "+1.5E-07" stay
// numbers). TAB and CR, which spreadsheets treat alike, never lead a field:
// they are escaped first. Inline: it runs for every field of every record.
inline constexpr std::array<bool, 256> kFormulaLeads = [] {
  std::array<bool, 256> leads{};
  for (const char c : {'=', '+', '-', '@'}) leads[static_cast<unsigned char>(c)] = true;
  return leads;
}();
inline bool StartsLikeFormula(std::string_view value) {
  return !value.empty() && kFormulaLeads[static_cast<unsigned char>(value.front())] &&
         !IsNumberText(value);
}

// Printable ASCII but the quote, the backslash and the comma.
inline constexpr std::array<bool, 256> kBytesNeedingNoEscape = [] {
  std::array<bool, 256> plain{};
  for (int byte = 0x20; byte < 0x7F; ++byte) plain[static_cast<std::size_t>(byte)] = true;
  for (const char c : {'"', '\\', ','}) plain[static_cast<unsigned char>(c)] = false;
  return plain;
}();

// Whether `value` is printable ASCII without a quote, a backslash or a comma:
// a value that every format writes as it is (inside quotes, in JSON). Inline:
// it runs for every field of every record.
inline bool NeedsNoEscaping(std::string_view value) {
  bool plain = true;
  // No early exit: a loop without branches is quicker over short texts.
  for (const char c : value) plain &= kBytesNeedingNoEscape[static_cast<unsigned char>(c)];
  return plain;
}

}  // namespace kanzaro::cli
