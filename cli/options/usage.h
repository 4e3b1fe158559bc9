// The texts of --help, --version and of a usage error.
#pragma once

#include <string_view>

namespace kanzaro::cli {

// The short synopsis shown after a usage error.
std::string_view UsageText();
// The full explanation of --help, beginning with the synopsis.
std::string_view HelpText();
// "kanzaro-convert VERSION", the version coming from the build.
std::string_view VersionText();

}  // namespace kanzaro::cli
