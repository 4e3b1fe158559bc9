// Argument handling of kanzaro-convert: options, the value mode and exit statuses.
#include "cli/command_line.h"

#include <string>

#include "cli/catalogue_listing.h"
#include "cli/line_modes.h"
#include "cli/printable_text.h"
#include "cli/result_line.h"
#include "cli/unit_lookup.h"
#include "cli/usage.h"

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

int RunOption(std::span<const std::string_view> args, const Streams& streams) {
  const std::string_view option = args.front();
  const bool known = option == "--help" || option == "-h" || option == "--version" ||
                     option == "--list" || option == "--batch";
  if (!known) return UsageError(streams, "unknown option \"" + PrintableText(option) + "\"");
  if (args.size() > 1) {
    return UsageError(streams, std::string(option) + " takes no arguments");
  }
  if (option == "--batch") {
    return Finish(streams, RunBatch(streams.in, streams.out,
                                    LineOptions{.flush_each_line = streams.interactive_input,
                                                .errors = &streams.err}));
  }
  if (option == "--list") {
    WriteCatalogue(streams.out);
  } else if (option == "--version") {
    streams.out << VersionText() << '\n';
  } else {
    streams.out << HelpText();
  }
  return Finish(streams, kExitConverted);
}

int RunValues(const ResolvedUnits& units, std::span<const std::string_view> values,
              const Streams& streams) {
  int status = kExitConverted;
  std::string line;
  for (const std::string_view value : values) {
    line.clear();
    // One line per VALUE, an error line in its place, as in the line modes.
    if (!AppendConversion(units, value, line)) status = kExitFailed;
    streams.out << line << '\n';
  }
  return Finish(streams, status);
}

}  // namespace

int RunCommandLine(std::span<const std::string_view> args, const Streams& streams) {
  if (args.empty()) return UsageError(streams, "no arguments");
  // No category name begins with '-', so only the first argument can be an
  // option and a VALUE like -5 is never mistaken for one.
  if (args.front().starts_with('-')) return RunOption(args, streams);
  if (args.size() < 3) return UsageError(streams, "CATEGORY, FROM and TO are all needed");

  std::string error;
  const std::optional<ResolvedUnits> units = ResolveUnits(args[0], args[1], args[2], error);
  if (!units) {
    streams.err << error << "\n(kanzaro-convert --list shows the names)\n";
    return kExitFailed;
  }
  if (args.size() == 3) {
    return Finish(streams, RunColumn(*units, streams.in, streams.out,
                                     LineOptions{.flush_each_line = streams.interactive_input,
                                                 .errors = &streams.err}));
  }
  return RunValues(*units, args.subspan(3), streams);
}

}  // namespace kanzaro::cli
