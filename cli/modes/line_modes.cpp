// The read-convert-write loops of --batch and of the column mode.
#include "cli/modes/line_modes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/encoding/printable_text.h"
#include "cli/exit_codes.h"
#include "cli/input/index_request.h"
#include "cli/input/line_reader.h"
#include "cli/input/table_input.h"
#include "cli/messages.h"
#include "cli/names/name_normalization.h"
#include "cli/names/resolution_cache.h"
#include "cli/output/conversion_record.h"
#include "cli/output/record_writer.h"
#include "cli/output/result_line.h"
#include "text/utf8.h"

namespace kanzaro::cli {
namespace {

constexpr std::size_t kOutputBlockBytes = 64 * 1024;

// Collects output lines and hands them to the stream in large blocks.
class BlockWriter {
 public:
  BlockWriter(std::ostream& out, LineOptions options) : out_(out), options_(options) {
    block_.reserve(kOutputBlockBytes + 2 * LineReader::kMaxLineBytes);
  }

  std::string& Line() { return block_; }
  void EndLine() {
    block_ += '\n';
    if (options_.flush_each_line || block_.size() >= kOutputBlockBytes) Flush();
  }
  void Flush() {
    if (!block_.empty()) out_.write(block_.data(), static_cast<std::streamsize>(block_.size()));
    block_.clear();
    if (options_.flush_each_line) out_.flush();
  }
  bool Good() const { return out_.good(); }

 private:
  std::ostream& out_;
  LineOptions options_;
  std::string block_;
};

std::string TooLongLine() {
  const TextField fields[] = {{"{bytes}", std::to_string(LineReader::kMaxLineBytes)}};
  return Message(MessageId::kLineTooLong, fields);
}

// The first three fields of a request line (CATEGORY, FROM, TO) and the rest
// of it, which may hold more TABs; false when the line has fewer than four
// fields.
bool SplitNames(std::string_view line, std::array<std::string_view, 3>& names,
                std::string_view& rest) {
  const char* start = line.data();
  const char* const end = line.data() + line.size();
  for (std::string_view& name : names) {
    const auto* tab =
        static_cast<const char*>(std::memchr(start, '\t', static_cast<std::size_t>(end - start)));
    if (tab == nullptr) return false;
    name = std::string_view(start, static_cast<std::size_t>(tab - start));
    start = tab + 1;
  }
  rest = std::string_view(start, static_cast<std::size_t>(end - start));
  return true;
}

void AppendFieldCountError(std::string_view line, std::string& out) {
  const auto count = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
  const TextField fields[] = {{"{count}", std::to_string(count)}};
  out += Message(MessageId::kFieldCount, fields);
  // A spreadsheet's CSV is the likeliest line with commas and no TAB.
  if (count == 1 && std::count(line.begin(), line.end(), ',') >= 3) {
    out += Message(MessageId::kCsvHint);
  }
}

// What a line converted by, for its record; a line without a category also
// the one inferred.
struct LineFacts {
  // The names found, for the record's basis and reference; written only
  // for records, the plain path copies the units and no more.
  bool resolved = false;
  ResolvedUnits units;
  bool three_fields = false;
  std::string_view inferred_category;  // empty until found
};

// FROM<TAB>TO<TAB>VALUE, the category inferred as the arguments infer it.
// False, with nothing written, for a line that is not three fields or whose
// first field is a category (a line missing its value).
bool ResolveThreeFieldRequest(std::string_view line, ResolvedUnits& units, std::string_view& value,
                              std::string& out, LineFacts* facts) {
  const std::size_t first_tab = line.find('\t');
  if (first_tab == std::string_view::npos) return false;
  const std::size_t second_tab = line.find('\t', first_tab + 1);
  if (second_tab == std::string_view::npos) return false;
  const std::string_view from = line.substr(0, first_tab);
  const std::string_view to = line.substr(first_tab + 1, second_tab - first_tab - 1);
  if (FindCategory(from) && CategoriesWithUnit(from).empty()) return false;
  value = line.substr(second_tab + 1);
  if (facts != nullptr) facts->three_fields = true;
  std::string error;
  if (!ResolveInferredUnitsRemembered(line.substr(0, second_tab), from, to, units, error)) {
    out += error;
    return true;
  }
  if (facts != nullptr) facts->inferred_category = UnitCatalogue::Category(units.category).ascii;
  return true;
}

// CATEGORY, FROM and TO split off and looked up by name (or index); the rest
// of the line is `value`. On failure the error goes to `out`.
bool ResolveNamedRequest(std::string_view line, ResolvedUnits& units, std::string_view& value,
                         std::string& out, LineFacts* facts) {
  std::array<std::string_view, 3> names;
  if (!SplitNames(line, names, value)) {
    const std::size_t start = out.size();
    if (ResolveThreeFieldRequest(line, units, value, out, facts)) return out.size() == start;
    AppendFieldCountError(line, out);
    return false;
  }
  std::string error;
  const auto names_length =
      static_cast<std::size_t>(names[2].data() + names[2].size() - line.data());
  if (ResolveUnitsRemembered(line.substr(0, names_length), names[0], names[1], names[2], units,
                             error)) {
    return true;
  }
  out += error;
  return false;
}

// Converts one batch line, appending its output to `out`. The value is not
// searched for a fourth TAB up front: a value holding one is no number and
// so never converts, and only then does the field count replace the error.
// `facts`, when not null (records), are set once the line's names are found.
template <typename Convert>
[[gnu::always_inline]] inline bool ConvertRequestLineWith(std::string_view line, std::string& out,
                                                          LineFacts* facts, Convert convert) {
  const std::size_t line_start = out.size();
  ResolvedUnits units;
  std::string_view value;
  if (ReadIndexRequest(line, units, value) || ResolveNamedRequest(line, units, value, out, facts)) {
    if (facts != nullptr) *facts = {true, units, facts->three_fields, facts->inferred_category};
    if (convert(units, value, out)) return true;
  }
  if (value.find('\t') != std::string_view::npos) {
    out.resize(line_start);
    AppendFieldCountError(line, out);
    if (facts != nullptr) *facts = {};
  }
  return false;
}

[[gnu::always_inline]] inline bool ConvertRequestLine(std::string_view line, FactorSource factors,
                                                      std::string& out, LineFacts* facts) {
  return ConvertRequestLineWith(
      line, out, facts,
      [factors](const ResolvedUnits& units, std::string_view value, std::string& o) {
        return AppendConversion(units, factors, value, o);
      });
}

bool ConvertRequestLine(std::string_view line, FactorSource factors, const ResultStyle& style,
                        std::string& out, LineFacts* facts) {
  return ConvertRequestLineWith(
      line, out, facts,
      [factors, &style](const ResolvedUnits& units, std::string_view value, std::string& o) {
        return AppendConversion(units, factors, style, value, o);
      });
}

// Converts one input line (`line`, or nothing when it was too long) into
// `out` in the plain form; false when it did not convert.
template <typename ConvertLine>
[[gnu::always_inline]] inline bool PlainOutcome(LineStatus status, std::string_view line,
                                                ConvertLine& convert_line, bool utf16_input,
                                                std::string& out, LineFacts* facts) {
  if (status == LineStatus::kTooLong) {
    out += TooLongLine();
    return false;
  }
  const std::size_t start = out.size();
  if (convert_line(line, out, facts)) return true;
  // Bytes of another encoding are the likelier fault than the one named.
  if (utf16_input) {
    out.resize(start);
    out += Message(MessageId::kUtf16Line);
  } else if (!text::IsWellFormedUtf8(line)) {
    out.resize(start);
    out += Message(MessageId::kNotUtf8Line);
  }
  return false;
}

template <typename ConvertLine, typename Echo>
int RunLines(LineReader& reader, std::ostream& out, LineOptions options, ConvertLine convert_line,
             Echo echo) {
  BlockWriter writer(out, options);
  bool all_converted = true;
  std::string outcome;
  std::string_view line;
  for (LineStatus status; (status = reader.Next(line)) != LineStatus::kEnd;) {
    bool converted = false;
    if (options.format == OutputFormat::kPlain) {
      converted =
          PlainOutcome(status, line, convert_line, reader.Utf16Input(), writer.Line(), nullptr);
    } else {
      LineFacts facts;
      outcome.clear();
      converted = PlainOutcome(status, line, convert_line, reader.Utf16Input(), outcome, &facts);
      RequestEcho request = status == LineStatus::kTooLong ? RequestEcho{} : echo(line);
      if (facts.three_fields) {  // FROM TO VALUE: the fields move up one
        request.value = request.to;
        request.to = request.from;
        request.from = request.category;
        request.category = facts.inferred_category;
      }
      if (facts.resolved) {
        request.basis = BasisOf(facts.units, options.factors);
        request.reference = ReferenceOf(facts.units);
      }
      AppendConversionRecord(options.format, request, outcome, converted, writer.Line());
    }
    all_converted = all_converted && converted;
    writer.EndLine();
    if (!writer.Good()) break;  // nobody takes the output; stop reading
  }
  writer.Flush();
  if (reader.ReadFailed()) {
    if (options.errors != nullptr) *options.errors << Message(MessageId::kReadFailed) << '\n';
    return kExitFailed;
  }
  return all_converted ? kExitConverted : kExitFailed;
}

const ResultStyle& StyleOf(const LineOptions& options) {
  static const ResultStyle kDefault;
  return options.style != nullptr ? *options.style : kDefault;
}

// One line of a table split into its fields, for the conversion and its echo.
struct TableLine {
  std::vector<std::string> fields;
  std::vector<RecordField> passed_through;
  std::string error;  // why the line has no request; empty when it has one
};

void AppendTableFieldCountError(InputFormat format, std::size_t expected, std::size_t got,
                                bool header, std::string& out) {
  const TextField fields[] = {
      {"{expected}", std::to_string(expected)},
      {"{separated}", std::string(Message(format == InputFormat::kCsv ? MessageId::kCommaSeparated
                                                                      : MessageId::kTabSeparated))},
      {"{count}", std::to_string(got)}};
  out += Message(header ? MessageId::kHeaderFieldCount : MessageId::kTableFieldCount, fields);
}

// --batch over CSV lines, or a table with a header line.
int RunTableBatch(std::istream& in, std::ostream& out, const LineOptions& options) {
  LineReader reader(in);
  InputFormat format = options.input_format.value_or(InputFormat::kTsv);
  Columns columns;
  std::string error;
  std::vector<std::string> names;
  if (options.header) {
    std::string_view line;
    const LineStatus status = reader.Next(line);
    if (status == LineStatus::kEnd) return kExitConverted;
    if (!options.input_format) format = FormatOfHeader(line);
    std::optional<Columns> read;
    if (status == LineStatus::kLine && SplitFields(format, line, names, error)) {
      read = ReadHeader(names, error);
    } else if (status == LineStatus::kTooLong) {
      error = TooLongLine();
    }
    if (!read) {
      if (options.errors != nullptr) *options.errors << error << '\n';
      return kExitFailed;
    }
    columns = std::move(*read);
    if (options.format == OutputFormat::kTsv || options.format == OutputFormat::kCsv) {
      std::vector<std::string_view> header(kConversionFields.begin(), kConversionFields.end());
      header.insert(header.end(), columns.other_names.begin(), columns.other_names.end());
      std::string header_line;
      AppendHeader(options.format, header, header_line);
      out << header_line << '\n';
    }
  }
  const ResultStyle& style = StyleOf(options);
  TableLine table;
  const auto split = [&](std::string_view line) {
    table.error.clear();
    table.passed_through.clear();
    if (SplitFields(format, line, table.fields, table.error) &&
        table.fields.size() != columns.count) {
      AppendTableFieldCountError(format, columns.count, table.fields.size(), options.header,
                                 table.error);
    }
    // Every record has the header's fields, empty for a line without them.
    for (std::size_t k = 0; k < columns.others.size(); ++k) {
      const std::string_view value =
          table.error.empty() ? std::string_view(table.fields[columns.others[k]]) : "";
      table.passed_through.push_back({columns.other_names[k], value});
    }
  };
  return RunLines(
      reader, out, options,
      [&](std::string_view line, std::string& line_out, LineFacts* facts) {
        split(line);
        if (!table.error.empty()) {
          line_out += table.error;
          return false;
        }
        ResolvedUnits units;
        if (!ResolveUnitsInto(table.fields[columns.category], table.fields[columns.from],
                              table.fields[columns.to], units, error)) {
          line_out += error;
          return false;
        }
        if (facts != nullptr) *facts = {true, units, false, {}};
        return AppendConversion(units, options.factors, style, table.fields[columns.value],
                                line_out);
      },
      [&](std::string_view) {
        // The line as split for its conversion just before.
        RequestEcho request;
        if (table.error.empty()) {
          request = {table.fields[columns.category], table.fields[columns.from],
                     table.fields[columns.to], table.fields[columns.value]};
        }
        request.passed_through = table.passed_through;
        return request;
      });
}

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, LineOptions options) {
  if (options.header || options.input_format == InputFormat::kCsv) {
    return RunTableBatch(in, out, options);
  }
  LineReader reader(in);
  const ResultStyle& style = StyleOf(options);
  if (style.IsDefault()) {
    // The common case keeps the window's text path, with no style to consult.
    return RunLines(
        reader, out, options,
        [factors = options.factors](std::string_view line, std::string& line_out,
                                    LineFacts* facts) {
          return ConvertRequestLine(line, factors, line_out, facts);
        },
        EchoOfBatchLine);
  }
  return RunLines(
      reader, out, options,
      [factors = options.factors, &style](std::string_view line, std::string& line_out,
                                          LineFacts* facts) {
        return ConvertRequestLine(line, factors, style, line_out, facts);
      },
      EchoOfBatchLine);
}

int RunColumn(const ResolvedUnits& units, std::istream& in, std::ostream& out,
              LineOptions options) {
  LineReader reader(in);
  return RunLines(
      reader, out, options,
      [&units, factors = options.factors, &style = StyleOf(options)](
          std::string_view value, std::string& line, LineFacts* facts) {
        if (facts != nullptr) *facts = {true, units, false, {}};
        return AppendConversion(units, factors, style, value, line);
      },
      [names = options.names](std::string_view value) {
        if (names == nullptr) return RequestEcho{{}, {}, {}, value};
        return RequestEcho{(*names)[0], (*names)[1], (*names)[2], value};
      });
}

}  // namespace kanzaro::cli
