// The read-convert-write loops of --batch, the column mode and values given as
// arguments, all through the one result emitter.
#include "cli/modes/line_modes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/encoding/printable_text.h"
#include "cli/exit_codes.h"
#include "cli/input/batch_line.h"
#include "cli/input/line_reader.h"
#include "cli/input/table_input.h"
#include "cli/messages.h"
#include "cli/names/name_normalization.h"
#include "cli/names/resolution_cache.h"
#include "cli/output/conversion_record.h"
#include "cli/output/output_block.h"
#include "cli/output/record_writer.h"
#include "cli/output/result_emitter.h"
#include "cli/output/result_line.h"
#include "text/utf8.h"

namespace kanzaro::cli {
namespace {

std::string TooLongLine() {
  const TextField fields[] = {{"{bytes}", std::to_string(LineReader::kMaxLineBytes)}};
  return Message(MessageId::kLineTooLong, fields);
}

void AppendFieldCountError(std::string_view line, OutputBlock& out) {
  const auto count = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
  const TextField fields[] = {{"{count}", std::to_string(count)}};
  out += Message(MessageId::kFieldCount, fields);
  // A spreadsheet's CSV is the likeliest line with commas and no TAB.
  if (count == 1 && std::count(line.begin(), line.end(), ',') >= 3) {
    out += Message(MessageId::kCsvHint);
  }
}

// The text that names a request in the resolution cache: from its first
// name to the end of TO.
std::string_view NamesOf(std::string_view first, std::string_view to) {
  return {first.data(), static_cast<std::size_t>(to.data() + to.size() - first.data())};
}

// The names of a line that is no index request looked up: CATEGORY FROM TO,
// or FROM TO VALUE with the category inferred as the arguments infer it, into
// `units` (which may be `read.units`). `value` points to the value whenever
// the line has one; on failure the error, or the field count's, goes to `out`. For
// records, a line of three fields moves its echo up one field.
bool ResolveNamedRequest(std::string_view line, const BatchLine& read, ResolutionCache& cache,
                         ResolvedUnits& units, const std::string_view*& value, OutputBlock& out,
                         ConvertedRequest* request) {
  std::string error;
  if (read.count == 4) {
    value = &read.fields[3];
    if (cache.Resolve(NamesOf(read.fields[0], read.fields[2]), read.fields[0], read.fields[1],
                      read.fields[2], units, error)) {
      return true;
    }
    out += error;
    return false;
  }
  // Three fields whose first is a category are a line missing its value.
  const std::string_view from = read.fields[0];
  if (read.count != 3 || (FindCategory(from) && CategoriesWithUnit(from).empty())) {
    AppendFieldCountError(line, out);
    return false;
  }
  value = &read.fields[2];
  if (request != nullptr) {  // FROM TO VALUE: the fields move up one
    request->echo.value = read.fields[2];
    request->echo.to = read.fields[1];
    request->echo.from = from;
    request->echo.category = {};
  }
  if (!cache.ResolveInferred(NamesOf(from, read.fields[1]), from, read.fields[1], units, error)) {
    out += error;
    return false;
  }
  if (request != nullptr) {
    request->echo.category = UnitCatalogue::Category(units.category).ascii;
  }
  return true;
}

// Converts one batch line, appending its outcome to `out`; `read` and
// `cache` are the caller's, kept from line to line; `request`, when not null (records),
// gets the line's fields and, once its names are found, its units. The value is not searched for a
// fourth TAB up front: a value holding one is no number and so never converts, and only then does
// the field count replace the error.
template <typename Convert>
[[gnu::always_inline]] inline bool ConvertRequestLineWith(std::string_view line, BatchLine& read,
                                                          ResolutionCache& cache, OutputBlock& out,
                                                          ConvertedRequest* request,
                                                          Convert convert) {
  const std::size_t line_start = out.size();
  ReadBatchLine(line, read);
  if (request != nullptr) {
    *request = {{read.fields[0], read.fields[1], read.fields[2], read.fields[3]}};
    request->echo.digit_names = read.by_index;
  }
  // The units and the value are used where the reader wrote them: a copy,
  // read whole just after its parts were stored one by one, would wait for
  // the stores to land.
  const std::string_view* value = &read.fields[3];
  if (read.by_index || ResolveNamedRequest(line, read, cache, read.units, value, out, request)) {
    if (request != nullptr) {
      request->resolved = true;
      request->units = read.units;
    }
    if (convert(read.units, *value, out)) return true;
  }
  if (value->find('\t') != std::string_view::npos) {
    out.Truncate(line_start);
    AppendFieldCountError(line, out);
    if (request != nullptr)
      *request = {{read.fields[0], read.fields[1], read.fields[2], read.fields[3]}};
  }
  return false;
}

// Lines of `reader`, each converted by `convert_line(line, outcome, request)`
// (request null in the plain format) into its output line.
template <typename ConvertLine>
int RunLines(LineReader& reader, std::ostream& out, const LineOptions& options,
             ConvertLine convert_line) {
  ResultEmitter emitter(out, options.format, options.factors, options.flush_each_line);
  // Inlined into the emitter's loop, like the line's conversion into it.
  auto convert_next = [&](OutputBlock & outcome, ConvertedRequest & request, bool records)
      __attribute__((always_inline)) {
    std::string_view line;
    const LineStatus status = reader.Next(line);
    if (status == LineStatus::kEnd) return NextResult::kEnd;
    if (status == LineStatus::kTooLong) {
      if (records) request = {};
      outcome += TooLongLine();
      return NextResult::kFailed;
    }
    const std::size_t start = outcome.size();
    if (convert_line(line, outcome, records ? &request : nullptr)) {
      return NextResult::kConverted;
    }
    // Bytes of another encoding are the likelier fault than the one named.
    if (reader.Utf16Input()) {
      outcome.Truncate(start);
      outcome += Message(MessageId::kUtf16Line);
    } else if (!text::IsWellFormedUtf8(line)) {
      outcome.Truncate(start);
      outcome += Message(MessageId::kNotUtf8Line);
    }
    return NextResult::kFailed;
  };
  const bool all_converted = EmitResults(emitter, convert_next);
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
    if (HasHeaderLine(options.format)) {
      std::vector<std::string_view> header(kConversionFields.begin(), kConversionFields.end());
      header.insert(header.end(), columns.other_names.begin(), columns.other_names.end());
      OutputBlock header_line;
      AppendHeader(options.format, header, header_line);
      out << header_line.view() << '\n';
    }
  }
  const ResultStyle& style = StyleOf(options);
  TableLine table;
  ResolutionCache cache;
  std::string key;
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
  return RunLines(reader, out, options,
                  [&](std::string_view line, OutputBlock& line_out, ConvertedRequest* request) {
                    split(line);
                    if (request != nullptr) {
                      *request = {};
                      // The line as split for its conversion.
                      if (table.error.empty()) {
                        request->echo = {table.fields[columns.category], table.fields[columns.from],
                                         table.fields[columns.to], table.fields[columns.value]};
                      }
                      request->echo.passed_through = table.passed_through;
                    }
                    if (!table.error.empty()) {
                      line_out += table.error;
                      return false;
                    }
                    ResolvedUnits units;
                    const std::string_view category = table.fields[columns.category];
                    const std::string_view from = table.fields[columns.from];
                    const std::string_view to = table.fields[columns.to];
                    // A field may hold any byte, so the key gives each name's length.
                    key.clear();
                    for (const std::string_view name : {category, from}) {
                      key.append(std::to_string(name.size())).append(1, ':').append(name);
                    }
                    key.append(to);
                    if (!cache.Resolve(key, category, from, to, units, error)) {
                      line_out += error;
                      return false;
                    }
                    if (request != nullptr) {
                      request->resolved = true;
                      request->units = units;
                    }
                    return AppendConversion(units, options.factors, style,
                                            table.fields[columns.value], line_out);
                  });
}

// The request of the column mode, or of values given as arguments.
ConvertedRequest ColumnRequest(const ResolvedUnits& units, const LineOptions& options,
                               std::string_view value) {
  ConvertedRequest request{{{}, {}, {}, value}, true, units};
  if (options.names != nullptr) {
    request.echo.category = (*options.names)[0];
    request.echo.from = (*options.names)[1];
    request.echo.to = (*options.names)[2];
  }
  return request;
}

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, LineOptions options) {
  if (options.header || options.input_format == InputFormat::kCsv) {
    return RunTableBatch(in, out, options);
  }
  LineReader reader(in);
  const ResultStyle& style = StyleOf(options);
  BatchLine read;
  ResolutionCache cache;
  if (style.IsDefault()) {
    // The common case keeps the window's text path, with no style to consult.
    return RunLines(
        reader, out, options,
        [factors = options.factors, &read, &cache](std::string_view line, OutputBlock& line_out,
                                                   ConvertedRequest* request) {
          return ConvertRequestLineWith(
              line, read, cache, line_out, request,
              [factors](const ResolvedUnits& units, std::string_view value, OutputBlock& o) {
                return AppendConversion(units, factors, value, o);
              });
        });
  }
  return RunLines(
      reader, out, options,
      [factors = options.factors, &style, &read, &cache](
          std::string_view line, OutputBlock& line_out, ConvertedRequest* request) {
        return ConvertRequestLineWith(
            line, read, cache, line_out, request,
            [factors, &style](const ResolvedUnits& units, std::string_view value, OutputBlock& o) {
              return AppendConversion(units, factors, style, value, o);
            });
      });
}

int RunColumn(const ResolvedUnits& units, std::istream& in, std::ostream& out,
              LineOptions options) {
  LineReader reader(in);
  return RunLines(reader, out, options,
                  [&units, &options, &style = StyleOf(options)](
                      std::string_view value, OutputBlock& line, ConvertedRequest* request) {
                    if (request != nullptr) *request = ColumnRequest(units, options, value);
                    return AppendConversion(units, options.factors, style, value, line);
                  });
}

int RunValues(const ResolvedUnits& units, std::span<const std::string_view> values,
              std::ostream& out, LineOptions options) {
  ResultEmitter emitter(out, options.format, options.factors, options.flush_each_line);
  const ResultStyle& style = StyleOf(options);
  std::size_t next = 0;
  auto convert_next = [&](OutputBlock& outcome, ConvertedRequest& request, bool) {
    if (next == values.size()) return NextResult::kEnd;
    const std::string_view value = values[next++];
    request = ColumnRequest(units, options, value);
    return AppendConversion(units, options.factors, style, value, outcome) ? NextResult::kConverted
                                                                           : NextResult::kFailed;
  };
  const bool all_converted = EmitResults(emitter, convert_next);
  return all_converted ? kExitConverted : kExitFailed;
}

}  // namespace kanzaro::cli
