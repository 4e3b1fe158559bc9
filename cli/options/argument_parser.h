// Reading kanzaro-convert's arguments by the option table.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/options/parsed_options.h"

namespace kanzaro::cli {

#ifdef _WIN32
inline constexpr bool kAcceptWindowsHelpForms = true;
#else
inline constexpr bool kAcceptWindowsHelpForms = false;
#endif

struct ParseSettings {
  // Whether "/?" and "-?" ask for the help, as Windows programs do.
  bool windows_help_forms = kAcceptWindowsHelpForms;
};

struct ParseResult {
  ParsedOptions options;
  std::string error;  // the usage problem, without "error: "; empty when none
};

// Options may stand anywhere before "--", which ends them; "--name=value" and
// "--name value" both give a value. An argument is an option only when it
// begins with "--", or is "-" and one letter ("-h", "-V"), so VALUEs such as
// -1, -.5 and -e5 stay operands. -h/--help and -V/--version win over
// everything else given with them; every other combination is checked against
// the modes each option goes with and the operands each mode takes.
ParseResult ParseArguments(std::span<const std::string_view> args, ParseSettings settings = {});

}  // namespace kanzaro::cli
