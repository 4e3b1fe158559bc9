// Argument handling of kanzaro-convert: options, the value mode and exit statuses.
#include "cli/command_line.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/encoding/encoded_streams.h"
#include "cli/encoding/printable_text.h"
#include "cli/messages.h"
#include "cli/modes/all_units.h"
#include "cli/modes/catalogue_listing.h"
#include "cli/modes/definition_explanation.h"
#include "cli/modes/factor_audit.h"
#include "cli/modes/line_modes.h"
#include "cli/modes/symbol_listing.h"
#include "cli/names/name_normalization.h"
#include "cli/names/unit_lookup.h"
#include "cli/names/unit_messages.h"
#include "cli/options/argument_parser.h"
#include "cli/options/option_table.h"
#include "cli/options/option_texts.h"
#include "cli/options/usage.h"
#include "cli/output/result_style.h"
#include "engine/catalogue.h"
#include "text/utf8.h"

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
    streams.err << Message(MessageId::kWritingFailed) << '\n';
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
    if (text::IsWellFormedUtf8(name)) continue;
    streams.err << Message(MessageId::kArgumentsNotUtf8) << '\n';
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
  streams.err << error << '\n' << Message(MessageId::kListShowsNames) << '\n';
  ReportNotUtf8(operands.first(std::min<std::size_t>(operands.size(), 3)), streams);
  status = kExitFailed;
  return std::nullopt;
}

// --all [CATEGORY] FROM VALUE...: CATEGORY may be left out when FROM is no
// category and names a unit of exactly one.
int RunAll(const ParsedOptions& options, const Streams& streams) {
  // The parser saw to their count; how many are names shows only here.
  const std::span<const std::string_view> operands = options.operands;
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
  const OptionSpec& all = Option(OptionId::kAll);
  if (!ValuesFit(all.operands, operands.size() - names_used) &&
      (named_category || names_used == 1)) {
    return UsageError(streams, MisuseText(all));
  }
  std::string error;
  const std::optional<ResolvedUnits> units = ResolveUnits(names[0], names[1], names[1], error);
  if (!units) {  // an unknown CATEGORY or FROM: say which, rather than how to call
    streams.err << error << '\n' << Message(MessageId::kListShowsNames) << '\n';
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
      ResolveArguments(operands, Message(MessageId::kNamesNeeded), streams, names, status);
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
      const TextField keys[] = {{"{keys}", std::string(streams.end_of_input_keys)}};
      // Flushed: a console's error stream is buffered, and the user must see it before typing.
      streams.err << Message(MessageId::kReadingValues, keys) << std::endl;
    }
    return Finish(streams, RunColumn(*units, streams.in, streams.out, line_options));
  }
  return Finish(streams, RunValues(*units, operands.subspan(names), streams.out, line_options));
}

int RunBatchMode(const ParsedOptions& options, const Streams& streams) {
  if (streams.interactive_input) {
    const TextField keys[] = {{"{keys}", std::string(streams.end_of_input_keys)}};
    streams.err << Message(MessageId::kReadingBatch, keys) << std::endl;
  }
  const ResultStyle style = ResultStyleOf(options);
  LineOptions line_options = LineOptionsFor(streams, options, style);
  line_options.input_format = options.input_format;
  line_options.header = options.header;
  return Finish(streams, RunBatch(streams.in, streams.out, line_options));
}

int RunExplainMode(const ParsedOptions& options, const Streams& streams) {
  std::size_t names = 0;
  int status = kExitConverted;
  const OptionSpec& explain = Option(OptionId::kExplain);
  const std::string usage = MisuseText(explain);
  const std::optional<ResolvedUnits> units =
      ResolveArguments(options.operands, usage, streams, names, status);
  if (!units) return status;
  if (!ValuesFit(explain.operands, options.operands.size() - names)) {
    return UsageError(streams, usage);
  }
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

// --lang as the arguments give it, before they are parsed, so that their
// usage errors are in that language too.
std::optional<Language> LanguageOfArguments(std::span<const std::string_view> args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view word;
    if (args[i] == "--") break;
    if (args[i] == "--lang" && i + 1 < args.size()) word = args[i + 1];
    if (args[i].starts_with("--lang=")) word = args[i].substr(7);
    for (std::size_t k = 0; k < std::size(kLanguageWords); ++k) {
      if (word == kLanguageWords[k]) return static_cast<Language>(k);
    }
  }
  return std::nullopt;
}

}  // namespace

int RunCommandLine(std::span<const std::string_view> args, const Streams& streams) {
  SetMessageLanguage(LanguageOfArguments(args).value_or(streams.language));
  const ParseResult parsed = ParseArguments(args);
  // Even a usage error goes out in the encoding and line ends asked for.
  const EncodedStreams encoded(streams, parsed.options);
  if (!parsed.error.empty()) return UsageError(encoded.Get(), parsed.error);
  return ModeFunctionFor(parsed.options.mode)(parsed.options, encoded.Get());
}

}  // namespace kanzaro::cli
