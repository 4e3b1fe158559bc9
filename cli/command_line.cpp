// Argument handling of kanzaro-convert: options, the value mode and exit statuses.
#include "cli/command_line.h"

#include <array>
#include <optional>
#include <string>

#include "cli/all_units.h"
#include "cli/argument_parser.h"
#include "cli/catalogue_listing.h"
#include "cli/conversion_record.h"
#include "cli/encoded_streams.h"
#include "cli/factor_audit.h"
#include "cli/line_modes.h"
#include "cli/option_table.h"
#include "cli/output_format.h"
#include "cli/printable_text.h"
#include "cli/result_line.h"
#include "cli/unit_lookup.h"
#include "cli/usage.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {
namespace {

int UsageError(const Streams& streams, std::string_view problem) {
  streams.err << "error: " << problem << '\n' << UsageText();
  return kExitUsage;
}

// Output that could not be written is a failure, not a success.
int Finish(const Streams& streams, int status) {
  streams.out.flush();
  if (!streams.out.good()) {
    streams.err << "error: writing the output failed\n";
    return kExitFailed;
  }
  return status;
}

FactorSource FactorsOf(const ParsedOptions& options) {
  return options.exact ? FactorSource::kExact : FactorSource::kListed;
}

// `style` must outlive the options.
LineOptions LineOptionsFor(const Streams& streams, const ParsedOptions& options,
                           const ResultStyle& style,
                           const std::array<std::string_view, 3>* names = nullptr) {
  return LineOptions{.flush_each_line = streams.interactive_input,
                     .errors = &streams.err,
                     .factors = FactorsOf(options),
                     .style = &style,
                     .format = options.format,
                     .names = names};
}

// CATEGORY FROM TO looked up; an unknown name is reported on standard error.
std::optional<ResolvedUnits> ResolveArguments(std::string_view category, std::string_view from,
                                              std::string_view to, const Streams& streams) {
  std::string error;
  std::optional<ResolvedUnits> units = ResolveUnits(category, from, to, error);
  if (units) return units;
  streams.err << error << "\n(kanzaro-convert --list shows the names)\n";
  for (const std::string_view name : {category, from, to}) {
    if (IsWellFormedUtf8(name)) continue;
    streams.err << "(the name is not valid UTF-8: arguments are read as UTF-8; --encoding cp932 is "
                   "for standard input and output)\n";
    break;
  }
  return units;
}

std::optional<ResolvedUnits> ResolveArguments(std::span<const std::string_view> names,
                                              const Streams& streams) {
  return ResolveArguments(names[0], names[1], names[2], streams);
}

int RunValues(const ResolvedUnits& units, const LineOptions& options,
              const std::array<std::string_view, 3>& names,
              std::span<const std::string_view> values, const Streams& streams) {
  int status = kExitConverted;
  std::string outcome;
  std::string line;
  for (const std::string_view value : values) {
    line.clear();
    // One line per VALUE, an error line in its place, as in the line modes.
    if (options.format == OutputFormat::kPlain) {
      if (!AppendConversion(units, options.factors, *options.style, value, line)) {
        status = kExitFailed;
      }
    } else {
      outcome.clear();
      const bool converted =
          AppendConversion(units, options.factors, *options.style, value, outcome);
      if (!converted) status = kExitFailed;
      AppendConversionRecord(options.format, {names[0], names[1], names[2], value}, outcome,
                             converted, line);
    }
    streams.out << line << '\n';
  }
  return Finish(streams, status);
}

// --all CATEGORY FROM VALUE...
int RunAll(const ParsedOptions& options, const Streams& streams) {
  const std::span<const std::string_view> operands = options.operands;
  if (operands.size() < 3) return UsageError(streams, Option(OptionId::kAll).misuse);
  const std::optional<ResolvedUnits> units =
      ResolveArguments(operands[0], operands[1], operands[1], streams);
  if (!units) return kExitFailed;
  const ResultStyle style = ResultStyleOf(options);
  const std::array<std::string_view, 2> names = {operands[0], operands[1]};
  return Finish(streams, WriteAllUnits(*units, names, operands.subspan(2),
                                       LineOptionsFor(streams, options, style), streams.out));
}

// CATEGORY FROM TO [VALUE...]: the values given, else a column on standard input.
int RunConversionMode(const ParsedOptions& options, const Streams& streams) {
  if (options.all) return RunAll(options, streams);
  const std::span<const std::string_view> operands = options.operands;
  const std::optional<ResolvedUnits> units = ResolveArguments(operands, streams);
  if (!units) return kExitFailed;
  const ResultStyle style = ResultStyleOf(options);
  const std::array<std::string_view, 3> names = {operands[0], operands[1], operands[2]};
  const LineOptions line_options = LineOptionsFor(streams, options, style, &names);
  if (operands.size() == 3) {
    return Finish(streams, RunColumn(*units, streams.in, streams.out, line_options));
  }
  return RunValues(*units, line_options, names, operands.subspan(3), streams);
}

int RunBatchMode(const ParsedOptions& options, const Streams& streams) {
  const ResultStyle style = ResultStyleOf(options);
  return Finish(streams,
                RunBatch(streams.in, streams.out, LineOptionsFor(streams, options, style)));
}

int RunExplainMode(const ParsedOptions& options, const Streams& streams) {
  const std::optional<ResolvedUnits> units = ResolveArguments(options.operands, streams);
  if (!units) return kExitFailed;
  WriteExplanation(*units, streams.out, options.format);
  return Finish(streams, kExitConverted);
}

// The modes that only write a text: --list, --audit, --help, --version.
using TextWriter = void (*)(const ParsedOptions&, std::ostream&);

template <TextWriter Write>
int RunTextMode(const ParsedOptions& options, const Streams& streams) {
  Write(options, streams.out);
  return Finish(streams, kExitConverted);
}

void WriteList(const ParsedOptions& options, std::ostream& out) {
  WriteCatalogue(out, options.format);
}
void WriteAuditTable(const ParsedOptions& options, std::ostream& out) {
  WriteAudit(out, options.format);
}
void WriteHelp(const ParsedOptions&, std::ostream& out) { out << HelpText(); }
void WriteVersion(const ParsedOptions&, std::ostream& out) { out << VersionText() << '\n'; }

using ModeFunction = int (*)(const ParsedOptions&, const Streams&);

ModeFunction ModeFunctionFor(Mode mode) {
  switch (mode) {
    case Mode::kConvert:
      return RunConversionMode;
    case Mode::kBatch:
      return RunBatchMode;
    case Mode::kExplain:
      return RunExplainMode;
    case Mode::kAudit:
      return RunTextMode<WriteAuditTable>;
    case Mode::kList:
      return RunTextMode<WriteList>;
    case Mode::kHelp:
      return RunTextMode<WriteHelp>;
    case Mode::kVersion:
      return RunTextMode<WriteVersion>;
  }
  return RunTextMode<WriteHelp>;  // not reached: every mode is named above
}

}  // namespace

int RunCommandLine(std::span<const std::string_view> args, const Streams& streams) {
  const ParseResult parsed = ParseArguments(args);
  if (!parsed.error.empty()) return UsageError(streams, parsed.error);
  const EncodedStreams encoded(streams, parsed.options.encoding);
  return ModeFunctionFor(parsed.options.mode)(parsed.options, encoded.Get());
}

}  // namespace kanzaro::cli
