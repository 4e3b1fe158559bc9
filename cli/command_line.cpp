// Argument handling of kanzaro-convert: options, the value mode and exit statuses.
#include "cli/command_line.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/all_units.h"
#include "cli/argument_parser.h"
#include "cli/catalogue_listing.h"
#include "cli/conversion_record.h"
#include "cli/definition_explanation.h"
#include "cli/encoded_streams.h"
#include "cli/factor_audit.h"
#include "cli/line_modes.h"
#include "cli/name_normalization.h"
#include "cli/option_table.h"
#include "cli/output_format.h"
#include "cli/printable_text.h"
#include "cli/result_line.h"
#include "cli/symbol_listing.h"
#include "cli/unit_lookup.h"
#include "cli/unit_messages.h"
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

// `style` and `names` must outlive the options.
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

// After an unknown name: whether it was one of another encoding.
void ReportNotUtf8(std::span<const std::string_view> names, const Streams& streams) {
  for (const std::string_view name : names) {
    if (IsWellFormedUtf8(name)) continue;
    streams.err << "(the name is not valid UTF-8: arguments are read as UTF-8; --encoding cp932 is "
                   "for standard input and output)\n";
    return;
  }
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
  ReportNotUtf8(operands.first(std::min<std::size_t>(operands.size(), 3)), streams);
  status = kExitFailed;
  return std::nullopt;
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
      AppendConversionRecord(options.format,
                             {names[0], names[1], names[2], value, BasisOf(units, options.factors),
                              ReferenceOf(units)},
                             outcome, converted, line);
    }
    streams.out << line << '\n';
  }
  return Finish(streams, status);
}

// --all [CATEGORY] FROM VALUE...: CATEGORY may be left out when FROM is no
// category and names a unit of exactly one.
int RunAll(const ParsedOptions& options, const Streams& streams) {
  const std::span<const std::string_view> operands = options.operands;
  if (operands.size() < 2) return UsageError(streams, Option(OptionId::kAll).misuse);
  std::array<std::string_view, 2> names = {operands[0], operands[1]};
  std::size_t names_used = 2;
  if (!FindCategory(operands[0])) {
    const std::vector<int> categories = CategoriesWithUnit(operands[0]);
    if (categories.size() == 1) {
      names = {UnitCatalogue::Category(categories.front()).ascii, operands[0]};
      names_used = 1;
    }
  }
  const bool named_category = names_used == 2 && FindCategory(operands[0]);
  if (operands.size() <= names_used && (named_category || names_used == 1)) {
    return UsageError(streams, Option(OptionId::kAll).misuse);
  }
  std::string error;
  const std::optional<ResolvedUnits> units = ResolveUnits(names[0], names[1], names[1], error);
  if (!units) {  // an unknown CATEGORY or FROM: say which, rather than how to call
    streams.err << error << "\n(kanzaro-convert --list shows the names)\n";
    ReportNotUtf8(operands.first(names_used), streams);
    return kExitFailed;
  }
  const ResultStyle style = ResultStyleOf(options);
  return Finish(streams, WriteAllUnits(*units, names, operands.subspan(names_used),
                                       LineOptionsFor(streams, options, style), streams.out));
}

// [CATEGORY] FROM TO [VALUE...]: the values given, else a column on standard input.
int RunConversionMode(const ParsedOptions& options, const Streams& streams) {
  if (options.all) return RunAll(options, streams);
  const std::span<const std::string_view> operands = options.operands;
  std::size_t names = 0;
  int status = kExitConverted;
  const std::optional<ResolvedUnits> units =
      ResolveArguments(operands, "CATEGORY, FROM and TO are all needed", streams, names, status);
  if (!units) return status;
  // The request as given, echoed in records; an inferred category by its spelling.
  const std::array<std::string_view, 3> echo =
      names == 3 ? std::array<std::string_view, 3>{operands[0], operands[1], operands[2]}
                 : std::array<std::string_view, 3>{UnitCatalogue::Category(units->category).ascii,
                                                   operands[0], operands[1]};
  const ResultStyle style = ResultStyleOf(options);
  const LineOptions line_options = LineOptionsFor(streams, options, style, &echo);
  if (operands.size() == names) {
    if (streams.interactive_input) {
      streams.err << "kanzaro-convert: reading VALUEs from the terminal, one a line; end with "
                  << streams.end_of_input_keys << '\n';
    }
    return Finish(streams, RunColumn(*units, streams.in, streams.out, line_options));
  }
  return RunValues(*units, line_options, echo, operands.subspan(names), streams);
}

int RunBatchMode(const ParsedOptions& options, const Streams& streams) {
  if (streams.interactive_input) {
    streams.err << "kanzaro-convert: reading CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE lines from the "
                   "terminal; end with "
                << streams.end_of_input_keys << '\n';
  }
  const ResultStyle style = ResultStyleOf(options);
  return Finish(streams,
                RunBatch(streams.in, streams.out, LineOptionsFor(streams, options, style)));
}

int RunExplainMode(const ParsedOptions& options, const Streams& streams) {
  std::size_t names = 0;
  int status = kExitConverted;
  const std::string_view usage = Option(OptionId::kExplain).misuse;
  const std::optional<ResolvedUnits> units =
      ResolveArguments(options.operands, usage, streams, names, status);
  if (!units) return status;
  if (names != options.operands.size()) return UsageError(streams, usage);
  if (units->ByDefinition()) {
    WriteDefinitionExplanation(*units, options.operands[names - 2], options.operands[names - 1],
                               streams.out, options.format);
    return Finish(streams, kExitConverted);
  }
  if (options.format == OutputFormat::kPlain) {
    // A name read by its meaning says which catalogue unit it is.
    const UnitCategory& category = UnitCatalogue::Category(units->category);
    const std::array<std::pair<std::string_view, int>, 2> sides = {
        {{options.operands[names - 2], units->source},
         {options.operands[names - 1], units->target}}};
    for (const auto& [name, unit] : sides) {
      if (FindSpelledUnit(category, name)) continue;
      streams.out << IsCatalogueUnitText(name, category.units[static_cast<std::size_t>(unit)].text)
                  << '\n';
    }
  }
  WriteExplanation(*units, streams.out, options.format);
  return Finish(streams, kExitConverted);
}

// Every category, or the one named.
int RunListMode(const ParsedOptions& options, const Streams& streams) {
  if (options.operands.empty()) {
    WriteCatalogue(streams.out, options.format);
    return Finish(streams, kExitConverted);
  }
  int category = 0;
  std::string error;
  if (!ResolveCategory(options.operands.front(), category, error)) {
    streams.err << error << '\n';
    return kExitFailed;
  }
  WriteCategory(category, streams.out, options.format);
  return Finish(streams, kExitConverted);
}

// The modes that only write a text: --list, --audit, --help, --version.
using TextWriter = void (*)(const ParsedOptions&, std::ostream&);

template <TextWriter Write>
int RunTextMode(const ParsedOptions& options, const Streams& streams) {
  Write(options, streams.out);
  return Finish(streams, kExitConverted);
}

void WriteAuditTable(const ParsedOptions& options, std::ostream& out) {
  WriteAudit(out, options.format);
}
void WriteSymbols(const ParsedOptions& options, std::ostream& out) {
  WriteSymbolList(out, options.format);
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
      return RunListMode;
    case Mode::kHelp:
      return RunTextMode<WriteHelp>;
    case Mode::kVersion:
      return RunTextMode<WriteVersion>;
    case Mode::kListSymbols:
      return RunTextMode<WriteSymbols>;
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
