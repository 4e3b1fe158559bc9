// TSV, CSV and JSON Lines records.
#include "cli/record_writer.h"

#include <algorithm>

#include "cli/printable_text.h"

namespace kanzaro::cli {
namespace {

// Printable ASCII without the characters any of the formats quotes: the
// common case (numbers, ASCII names), appended as it is.
bool IsPlainAscii(std::string_view text) {
  // An empty value passes. This test may refuse too much, which only costs a trip through the
  // escaping, but not too little: a TAB let through would split a TSV field.
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != ',';
  });
}

// Looks for no line ends, because AppendValue has already turned them into \xNN. The value 5" pipe
// comes out as "5"" pipe".
void AppendCsvField(std::string_view printable, std::string& out) {
  if (printable.find_first_of(",\"") == std::string_view::npos) {
    out += printable;
    return;
  }
  out += '"';
  for (const char c : printable) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// JSON has no \x escape, so the backslash of an escaped TAB is doubled: \x09 is written as \\x09
// and a parser reads back those four characters.
void AppendJsonString(std::string_view printable, std::string& out) {
  out += '"';
  for (const char c : printable) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

void AppendValue(OutputFormat format, std::string_view value, std::string& scratch,
                 std::string& out) {
  std::string_view printable = value;
  if (!IsPlainAscii(value)) {
    scratch.clear();
    AppendPrintableText(value, scratch);
    // Now a view of scratch, good only until the next value clears it, so it is appended to the
    // output before this call returns.
    printable = scratch;
  }
  switch (format) {
    case OutputFormat::kCsv:
      AppendCsvField(printable, out);
      break;
    case OutputFormat::kJson:
      AppendJsonString(printable, out);
      break;
    default:
      out += printable;
  }
}

char Separator(OutputFormat format) { return format == OutputFormat::kTsv ? '\t' : ','; }

}  // namespace

void AppendHeader(OutputFormat format, std::span<const std::string_view> names, std::string& out) {
  if (format == OutputFormat::kJson) return;
  std::string scratch;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += Separator(format);
    AppendValue(format, names[i], scratch, out);
  }
}

// The fields a = 1 and b = x,y give 1,"x,y" in CSV and {"a":"1","b":"x,y"} in JSON. The line is
// added to what `out` holds; a caller that reuses the buffer clears it first.
void AppendRecord(OutputFormat format, std::span<const RecordField> fields, std::string& out) {
  std::string scratch;
  if (format == OutputFormat::kJson) out += '{';
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += Separator(format);
    if (format == OutputFormat::kJson) {
      // Names skip the control character and UTF-8 escaping that values get, hence the need for
      // plain ASCII.
      AppendJsonString(fields[i].name, out);
      out += ':';
    }
    AppendValue(format, fields[i].value, scratch, out);
  }
  if (format == OutputFormat::kJson) out += '}';
}

}  // namespace kanzaro::cli
