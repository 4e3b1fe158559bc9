// TSV, CSV and JSON Lines records.
#include "cli/output/record_writer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "cli/encoding/printable_text.h"

namespace kanzaro::cli {
namespace {

// Writes header lines and records as TSV, CSV or JSON, appending to the caller's block.
// AppendRecord first checks whether every field can go out unchanged; if so, AppendPlainRecord
// writes the record into room reserved once. Otherwise AppendValue handles each field in a fixed
// order: unprintable bytes are escaped, then the formula guard is added in TSV and CSV, then the
// format's own quoting is applied. One scratch string serves all fields of a call.
void AppendCsvField(std::string_view printable, OutputBlock& out) {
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

void AppendJsonString(std::string_view printable, OutputBlock& out) {
  out += '"';
  for (const char c : printable) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

// The formula guard of TSV and CSV, prepended to the escaped text.
void GuardFormula(std::string& printable) {
  // "=A1" becomes "'=A1", while "-5" is a number and stays as it is.
  if (StartsLikeFormula(printable)) printable.insert(0, 1, '\'');
}

void AppendTsvField(std::string_view printable, OutputBlock& out) {
  // Only a leading quote matters here: "a" with its quotes becomes \x22a", the last quote staying.
  if (printable.starts_with('"')) {
    out += "\\x22";
    printable.remove_prefix(1);
  }
  out += printable;
}

void AppendValue(OutputFormat format, std::string_view value, std::string& scratch,
                 OutputBlock& out) {
  // The test is stricter than some formats need: a TSV value with a comma takes the longer path
  // below and still comes out with its comma bare.
  if (NeedsNoEscaping(value) && (format == OutputFormat::kJson || !StartsLikeFormula(value))) {
    // Nothing to escape or quote in any format.
    if (format != OutputFormat::kJson) {
      out += value;
      return;
    }
    out += '"';
    out += value;
    out += '"';
    return;
  }
  // The text is appended to scratch, so what the previous field left has to go first.
  scratch.clear();
  AppendPrintableText(value, scratch);
  switch (format) {
    case OutputFormat::kCsv:
      // The guard goes in before the quoting, so that it ends up inside the quotes: =1,2 becomes
      // "'=1,2".
      GuardFormula(scratch);
      AppendCsvField(scratch, out);
      break;
    case OutputFormat::kJson:
      AppendJsonString(scratch, out);
      break;
    default:
      GuardFormula(scratch);
      AppendTsvField(scratch, out);
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits at the start of `text`, removed; how many there were.
std::size_t TakeDigits(std::string_view& text) {
  std::size_t count = 0;
  while (count < text.size() && IsDigit(text[count])) ++count;
  text.remove_prefix(count);
  return count;
}

bool TakeSign(std::string_view& text) {
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
  text.remove_prefix(1);
  return true;
}

char Separator(OutputFormat format) { return format == OutputFormat::kTsv ? '\t' : ','; }

char* Put(char* at, std::string_view text) {
  // An empty view may hold a null pointer, which memcpy must not be given even for 0 bytes.
  if (!text.empty()) std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

// Records whose values need no escaping, the usual ones, in one write: the
// size is known up front, so no append checks the room piece by piece.
void AppendPlainRecord(OutputFormat format, std::span<const RecordField> fields, OutputBlock& out) {
  const bool json = format == OutputFormat::kJson;
  std::size_t size = json ? 1 : 0;
  for (const RecordField& field : fields) {
    // The 6 are the brace or comma, the name's opening quote, the three bytes between name and
    // value, and the closing quote. {"a":"1"} is 1 + (1 + 1 + 6) = 9 bytes.
    size += field.value.size() + (json ? field.name.size() + 6 : 1);
  }
  // N values have N - 1 separators. Without fields the size is already 0, and subtracting would
  // wrap round.
  if (!json && !fields.empty()) --size;
  // The writes below are unchecked, so the size above has to change with them. Nothing else may
  // append to `out` before Commit.
  char* at = out.Room(size);
  const char separator = json ? ',' : Separator(format);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (json) {
      *at++ = i == 0 ? '{' : ',';
      *at++ = '"';
      at = Put(at, fields[i].name);
      at = Put(at, "\":\"");
      at = Put(at, fields[i].value);
      *at++ = '"';
    } else {
      if (i > 0) *at++ = separator;
      at = Put(at, fields[i].value);
    }
  }
  if (json) *at++ = '}';
  out.Commit(at);
}

}  // namespace

void AppendHeader(OutputFormat format, std::span<const std::string_view> names, OutputBlock& out) {
  if (!HasHeaderLine(format)) return;
  std::string scratch;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += Separator(format);
    // Names are escaped and guarded like values.
    AppendValue(format, names[i], scratch, out);
  }
}

bool IsNumberText(std::string_view value) {
  // `value` is a copy that is eaten from the front. "+1.5E-07" loses its sign, 1, the point, 5, E,
  // the minus and 07, and nothing is left, so it is a number.
  TakeSign(value);
  std::size_t digits = TakeDigits(value);
  if (value.starts_with('.')) {
    value.remove_prefix(1);
    digits += TakeDigits(value);
  }
  // "5." and ".5" pass, a lone "." does not.
  if (digits == 0) return false;
  if (value.starts_with('e') || value.starts_with('E')) {
    value.remove_prefix(1);
    TakeSign(value);
    if (TakeDigits(value) == 0) return false;
  }
  // Leftovers such as the ".3" of "1.2.3" make it text.
  return value.empty();
}

void AppendRecord(OutputFormat format, std::span<const RecordField> fields, OutputBlock& out) {
  const bool json = format == OutputFormat::kJson;
  // Names count only in JSON, where they are written with every record.
  const bool plain = std::all_of(fields.begin(), fields.end(), [json](const RecordField& field) {
    return NeedsNoEscaping(field.value) &&
           (json ? NeedsNoEscaping(field.name) : !StartsLikeFormula(field.value));
  });
  if (plain) {
    AppendPlainRecord(format, fields, out);
    return;
  }
  std::string scratch;
  if (format != OutputFormat::kJson) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) out += Separator(format);
      AppendValue(format, fields[i].value, scratch, out);
    }
    return;
  }
  // The brace goes before the first field and a comma before each later one.
  char opening = '{';
  for (const RecordField& field : fields) {
    out += opening;
    opening = ',';
    AppendValue(format, field.name, scratch, out);
    out += ':';
    AppendValue(format, field.value, scratch, out);
  }
  out += '}';
}

}  // namespace kanzaro::cli
