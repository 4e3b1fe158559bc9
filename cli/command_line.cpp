// Argument handling of kanzaro-convert: options, the value mode and exit statuses.
#include "cli/command_line.h"

#include <optional>
#include <string>

#include "cli/catalogue_listing.h"
#include "cli/factor_audit.h"
#include "cli/line_modes.h"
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

LineOptions LineOptionsFor(const Streams& streams, FactorSource factors) {
  return LineOptions{
      .flush_each_line = streams.interactive_input, .errors = &streams.err, .factors = factors};
}

// CATEGORY FROM TO looked up; an unknown name is reported on standard error.
std::optional<ResolvedUnits> ResolveArguments(std::span<const std::string_view> names,
                                              const Streams& streams) {
  std::string error;
  std::optional<ResolvedUnits> units = ResolveUnits(names[0], names[1], names[2], error);
  if (!units) streams.err << error << "\n(kanzaro-convert --list shows the names)\n";
  return units;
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

// CATEGORY FROM TO [VALUE...]: the values given, else a column on standard input.
int RunConversion(std::span<const std::string_view> args, FactorSource factors,
                  const Streams& streams) {
  if (args.size() < 3) return UsageError(streams, "CATEGORY, FROM and TO are all needed");
  const std::optional<ResolvedUnits> units = ResolveArguments(args, streams);
  if (!units) return kExitFailed;
  if (args.size() == 3) {
    return Finish(streams,
                  RunColumn(*units, streams.in, streams.out, LineOptionsFor(streams, factors)));
  }
  return RunValues(*units, factors, args.subspan(3), streams);
}

int RunBatchMode(std::span<const std::string_view> args, FactorSource factors,
                 const Streams& streams) {
  if (args.size() > 1) return UsageError(streams, "--batch takes no arguments");
  return Finish(streams, RunBatch(streams.in, streams.out, LineOptionsFor(streams, factors)));
}

int RunExact(std::span<const std::string_view> args, const Streams& streams) {
  if (args.empty() || (args.front().starts_with('-') && args.front() != "--batch")) {
    return UsageError(streams, "--exact goes with CATEGORY FROM TO [VALUE...] or with --batch");
  }
  if (args.front() == "--batch") return RunBatchMode(args, FactorSource::kExact, streams);
  return RunConversion(args, FactorSource::kExact, streams);
}

int RunExplain(std::span<const std::string_view> names, const Streams& streams) {
  if (names.size() != 3) return UsageError(streams, "--explain takes CATEGORY FROM TO");
  const std::optional<ResolvedUnits> units = ResolveArguments(names, streams);
  if (!units) return kExitFailed;
  if (units->category == UnitCatalogue::kTemperature) {
    streams.err << "error: " << UnitCatalogue::Category(units->category).name
                << " converts by formulas, not by a factor\n";
    return kExitFailed;
  }
  WriteExplanation(*units, streams.out);
  return Finish(streams, kExitConverted);
}

int RunOption(std::span<const std::string_view> args, const Streams& streams) {
  const std::string_view option = args.front();
  if (option == "--exact") return RunExact(args.subspan(1), streams);
  if (option == "--explain") return RunExplain(args.subspan(1), streams);
  if (option == "--batch") return RunBatchMode(args, FactorSource::kListed, streams);
  const bool known = option == "--help" || option == "-h" || option == "--version" ||
                     option == "--list" || option == "--audit";
  if (!known) return UsageError(streams, "unknown option \"" + PrintableText(option) + "\"");
  if (args.size() > 1) {
    return UsageError(streams, std::string(option) + " takes no arguments");
  }
  if (option == "--list") {
    WriteCatalogue(streams.out);
  } else if (option == "--audit") {
    WriteAudit(streams.out);
  } else if (option == "--version") {
    streams.out << VersionText() << '\n';
  } else {
    streams.out << HelpText();
  }
  return Finish(streams, kExitConverted);
}

}  // namespace

int RunCommandLine(std::span<const std::string_view> args, const Streams& streams) {
  if (args.empty()) return UsageError(streams, "no arguments");
  // No category name begins with '-', so only the first argument can be an
  // option and a VALUE like -5 is never mistaken for one.
  if (args.front().starts_with('-')) return RunOption(args, streams);
  return RunConversion(args, FactorSource::kListed, streams);
}

}  // namespace kanzaro::cli
