// kanzaro-convert as a function of its arguments and streams, for main and tests.
#pragma once

#include <span>
#include <string_view>

#include "cli/encoding/streams.h"
#include "cli/exit_codes.h"

namespace kanzaro::cli {

// `args` excludes the program name. Returns the exit status.
int RunCommandLine(std::span<const std::string_view> args, const Streams& streams);

}  // namespace kanzaro::cli
