// Whether the window has a display to open on, judged before Qt starts: Qt
// finds out only when it loads its platform plug-in, and then aborts.
#pragma once

#include <optional>
#include <string_view>

namespace kanzaro {

// What decides where Qt puts the window. Empty texts stand for unset
// variables, as Qt takes them.
struct DisplayEnvironment {
  std::string_view qt_qpa_platform;
  std::string_view display;
  std::string_view wayland_display;
  bool platform_argument = false;  // -platform NAME on the command line
};

// The one line printed, before exiting with status 1, whenever the window has
// no display: none named, or one that cannot be opened (PlatformStartGuard).
std::string_view NoDisplayLine();

// NoDisplayLine() when no platform is chosen and no display is named;
// nullopt when Qt may go on.
std::optional<std::string_view> MissingDisplayMessage(const DisplayEnvironment& environment);

// The environment and command line of this process.
DisplayEnvironment ProcessDisplayEnvironment(int argc, const char* const* argv);

// MissingDisplayMessage for this process where a display is named by the
// environment (display_check_posix.cpp); never anything on Windows, whose
// desktop is always there (display_check_windows.cpp).
std::optional<std::string_view> MissingDisplayAtStart(int argc, const char* const* argv);

}  // namespace kanzaro
