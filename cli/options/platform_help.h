// The part of --help that differs between platforms: what is written to
// pipes and files, and examples that work in the platform's shell. The seam:
// platform_help_posix.cpp and platform_help_windows.cpp (cmd.exe).
#pragma once

#include <string_view>

#include "cli/language.h"

namespace kanzaro::cli {

// Paragraphs ending in a blank line, then "Examples:" and its lines, in
// English or Japanese.
std::string_view PlatformHelpText(Language language);

}  // namespace kanzaro::cli
