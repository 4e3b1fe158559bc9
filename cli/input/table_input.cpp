// Splitting table lines and reading the header line.
#include "cli/input/table_input.h"

#include <algorithm>
#include <array>

#include "cli/encoding/printable_text.h"
#include "cli/messages.h"

namespace kanzaro::cli {
namespace {

// Turns one line of table input into fields and a header line into column positions. SplitFields
// clears the caller's vector and hands the line to the CSV or the TSV splitter. ReadHeader takes
// fields already split, trims each, compares it with the names in HeaderNames, and fills Columns
// or an error text. The position of a row in HeaderNames is the shared key: it indexes the array
// of found columns and decides which member of Columns is set. Errors are returned through a
// string, with fields and columns counted from 1.
bool SplitCsv(std::string_view line, std::vector<std::string>& fields, std::string& error) {
  std::size_t at = 0;
  for (;;) {
    std::string& field = fields.emplace_back();
    if (at < line.size() && line[at] == '"') {
      ++at;
      for (;;) {
        const std::size_t quote = line.find('"', at);
        if (quote == std::string_view::npos) {
          // The field was added before it was parsed, so the size is already its 1-based number.
          const TextField values[] = {{"{field}", std::to_string(fields.size())}};
          error = Message(MessageId::kOpenQuote, values);
          return false;
        }
        // Copies the run up to the quote, then looks at the next character: for "a""b",c it
        // appends a, sees the doubled quote, adds one quote, appends b, and stops at the comma.
        field.append(line.substr(at, quote - at));
        at = quote + 1;
        if (at < line.size() && line[at] == '"') {
          field += '"';
          ++at;
          continue;
        }
        break;
      }
      if (at < line.size() && line[at] != ',') {
        const TextField values[] = {{"{field}", std::to_string(fields.size())}};
        error = Message(MessageId::kTextAfterQuote, values);
        return false;
      }
    } else {
      // Without a comma the field runs to the end of the line. A quote inside such a field is
      // ordinary text.
      const std::size_t comma = std::min(line.find(',', at), line.size());
      field.assign(line.substr(at, comma - at));
      at = comma;
    }
    // Testing before the comma is skipped makes "a," two fields: the next round starts at the end
    // and adds an empty one. An empty line gives one empty field.
    if (at >= line.size()) return true;
    ++at;  // the comma
  }
}

void SplitTsv(std::string_view line, std::vector<std::string>& fields) {
  for (;;) {
    const std::size_t tab = line.find('\t');
    fields.emplace_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return;
    line.remove_prefix(tab + 1);
  }
}

std::string_view Trimmed(std::string_view name) {
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

bool SameName(std::string_view given, std::string_view known) {
  // The four-iterator form also compares lengths, so a prefix does not match. Only ASCII letters
  // are folded; the bytes of the Japanese names compare as they are.
  return std::equal(given.begin(), given.end(), known.begin(), known.end(), [](char a, char b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(a) == lower(b);
  });
}

}  // namespace

bool SplitFields(InputFormat format, std::string_view line, std::vector<std::string>& fields,
                 std::string& error) {
  fields.clear();
  if (format == InputFormat::kCsv) return SplitCsv(line, fields, error);
  SplitTsv(line, fields);
  return true;
}

InputFormat FormatOfHeader(std::string_view line) {
  if (line.find('\t') != std::string_view::npos) return InputFormat::kTsv;
  return line.find(',') != std::string_view::npos ? InputFormat::kCsv : InputFormat::kTsv;
}

const std::vector<HeaderName>& HeaderNames() {
  static const std::vector<HeaderName> names = {
      {"CATEGORY", {"category", "分類"}},
      {"FROM", {"from", "変換元"}},
      {"TO", {"to", "変換先"}},
      {"VALUE", {"value", "値", "数値"}},
  };
  return names;
}

std::optional<Columns> ReadHeader(const std::vector<std::string>& names, std::string& error) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // One slot for each row of HeaderNames, in the same order; the sizes must agree.
  std::array<std::size_t, 4> found = {kNone, kNone, kNone, kNone};
  Columns columns;
  columns.count = names.size();
  for (std::size_t column = 0; column < names.size(); ++column) {
    const std::string_view name = Trimmed(names[column]);
    std::size_t field = 0;
    for (; field < HeaderNames().size(); ++field) {
      const auto& known = HeaderNames()[field].names;
      if (std::any_of(known.begin(), known.end(),
                      [name](std::string_view k) { return SameName(name, k); })) {
        break;
      }
    }
    if (field == HeaderNames().size()) {
      columns.others.push_back(column);
      // Keeps the header's own text, spaces included; only the comparison uses the trimmed name.
      columns.other_names.emplace_back(names[column]);
      continue;
    }
    // Aliases share a slot, so "from" and "変換元" together count as twice. For from,to,FROM the
    // message gives columns 1 and 3.
    if (found[field] != kNone) {
      const TextField values[] = {{"{field}", std::string(HeaderNames()[field].field)},
                                  {"{first}", std::to_string(found[field] + 1)},
                                  {"{second}", std::to_string(column + 1)}};
      error = Message(MessageId::kHeaderNamesTwice, values);
      return std::nullopt;
    }
    found[field] = column;
  }
  // Reports the first missing field in the order of HeaderNames and stops there.
  for (std::size_t field = 0; field < found.size(); ++field) {
    if (found[field] != kNone) continue;
    const HeaderName& missing = HeaderNames()[field];
    std::string known;
    for (std::size_t i = 0; i < missing.names.size(); ++i) {
      if (i > 0) known += ", ";
      known += missing.names[i];
    }
    std::string header = PrintableText(names.empty() ? "" : names.front());
    for (std::size_t i = 1; i < names.size(); ++i) {
      header += '|';
      AppendPrintableText(names[i], header);
    }
    const TextField values[] = {
        {"{field}", std::string(missing.field)}, {"{names}", known}, {"{header}", header}};
    error = Message(MessageId::kHeaderNamesNone, values);
    return std::nullopt;
  }
  columns.category = found[0];
  columns.from = found[1];
  columns.to = found[2];
  columns.value = found[3];
  return columns;
}

}  // namespace kanzaro::cli
