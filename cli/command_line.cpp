// Argument handling of kanzaro-convert: options, the value mode and exit statuses.
#include "cli/command_line.h"

#include <optional>
#include <string>

#include "cli/argument_parser.h"
#include "cli/catalogue_listing.h"
#include "cli/factor_audit.h"
#include "cli/line_modes.h"
#include "cli/option_table.h"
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

LineOptions LineOptionsFor(const Streams& streams, FactorSource factors) {
  return LineOptions{
      .flush_each_line = streams.interactive_input, .errors = &streams.err, .factors = factors};
}

// [CATEGORY] FROM TO looked up, with the number of operands they took; an
// unknown name is reported on standard error, too few names as the usage
// error `too_few`. nullopt after a failure, `status` then being the exit status.
std::optional<ResolvedUnits> ResolveArguments(std::span<const std::string_view> operands,
                                              std::string_view too_few, const Streams& streams,
                                              std::size_t& names_used, int& status) {
  ResolvedUnits units;
  std::string error;
  switch (ResolveOperands(operands, units, names_used, error)) {
    case OperandsStatus::kResolved:
      return units;
    case OperandsStatus::kTooFew:
      status = UsageError(streams, too_few);
      return std::nullopt;
    case OperandsStatus::kUnknown:
      break;
  }
  streams.err << error << "\n(kanzaro-convert --list shows the names)\n";
  status = kExitFailed;
  return std::nullopt;
}

FactorSource FactorsOf(const ParsedOptions& options) {
  return options.exact ? FactorSource::kExact : FactorSource::kListed;
}

int RunValues(const ResolvedUnits& units, FactorSource factors,
              std::span<const std::string_view> values, const Streams& streams) {
  int status = kExitConverted;
  std::string line;
  for (const std::string_view value : values) {
    line.clear();
    // One line per VALUE, an error line in its place, as in the line modes.
    if (!AppendConversion(units, factors, value, line)) status = kExitFailed;
    streams.out << line << '\n';
  }
  return Finish(streams, status);
}

// [CATEGORY] FROM TO [VALUE...]: the values given, else a column on standard input.
int RunConversionMode(const ParsedOptions& options, const Streams& streams) {
  const std::span<const std::string_view> operands = options.operands;
  std::size_t names = 0;
  int status = kExitConverted;
  const std::optional<ResolvedUnits> units =
      ResolveArguments(operands, "CATEGORY, FROM and TO are all needed", streams, names, status);
  if (!units) return status;
  if (operands.size() == names) {
    if (streams.interactive_input) {
      streams.err << "kanzaro-convert: reading VALUEs from the terminal, one a line; end with "
                  << streams.end_of_input_keys << '\n';
    }
    return Finish(streams, RunColumn(*units, streams.in, streams.out,
                                     LineOptionsFor(streams, FactorsOf(options))));
  }
  return RunValues(*units, FactorsOf(options), operands.subspan(names), streams);
}

int RunBatchMode(const ParsedOptions& options, const Streams& streams) {
  if (streams.interactive_input) {
    streams.err << "kanzaro-convert: reading CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE lines from the "
                   "terminal; end with "
                << streams.end_of_input_keys << '\n';
  }
  return Finish(streams,
                RunBatch(streams.in, streams.out, LineOptionsFor(streams, FactorsOf(options))));
}

int RunExplainMode(const ParsedOptions& options, const Streams& streams) {
  std::size_t names = 0;
  int status = kExitConverted;
  const std::string_view usage = Option(OptionId::kExplain).misuse;
  const std::optional<ResolvedUnits> units =
      ResolveArguments(options.operands, usage, streams, names, status);
  if (!units) return status;
  if (names != options.operands.size()) return UsageError(streams, usage);
  if (units->category == UnitCatalogue::kTemperature) {
    streams.err << "error: " << UnitCatalogue::Category(units->category).ascii
                << " converts by formulas, not by a factor\n";
    return kExitFailed;
  }
  WriteExplanation(*units, streams.out);
  return Finish(streams, kExitConverted);
}

// Every category, or the one named.
int RunListMode(const ParsedOptions& options, const Streams& streams) {
  if (options.operands.empty()) {
    WriteCatalogue(streams.out);
    return Finish(streams, kExitConverted);
  }
  int category = 0;
  std::string error;
  if (!ResolveCategory(options.operands.front(), category, error)) {
    streams.err << error << '\n';
    return kExitFailed;
  }
  WriteCategory(category, streams.out);
  return Finish(streams, kExitConverted);
}

// The modes that only write a text: --list, --audit, --help, --version.
using TextWriter = void (*)(const ParsedOptions&, std::ostream&);

template <TextWriter Write>
int RunTextMode(const ParsedOptions& options, const Streams& streams) {
  Write(options, streams.out);
  return Finish(streams, kExitConverted);
}

void WriteAuditTable(const ParsedOptions&, std::ostream& out) { WriteAudit(out); }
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
      return RunListMode;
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
  return ModeFunctionFor(parsed.options.mode)(parsed.options, streams);
}

}  // namespace kanzaro::cli
