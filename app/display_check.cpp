// The no-display check of the kanzaro program.
#include "app/display_check.h"

#include <cstdlib>

namespace kanzaro {
namespace {

constexpr std::string_view kNoDisplay =
    "kanzaro: no display to open the window on (none is named, or the one named cannot be "
    "opened); to run without one, set QT_QPA_PLATFORM=offscreen";

// The view points into the environment's own storage, with nothing copied, so it holds only until
// that variable is changed.
std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  // A string_view must not be built from a null pointer, so an unset variable becomes an empty
  // text, the same as one set to nothing.
  return value ? value : "";
}

}  // namespace

std::string_view NoDisplayLine() { return kNoDisplay; }

std::optional<std::string_view> MissingDisplayMessage(const DisplayEnvironment& environment) {
  const bool platform_chosen =
      environment.platform_argument || !environment.qt_qpa_platform.empty();
  const bool display_named = !environment.display.empty() || !environment.wayland_display.empty();
  // Either one is enough: QT_QPA_PLATFORM=offscreen with no display named gives nullopt, and so
  // does DISPLAY=:0 alone.
  if (platform_chosen || display_named) return std::nullopt;
  return kNoDisplay;
}

DisplayEnvironment ProcessDisplayEnvironment(int argc, const char* const* argv) {
  DisplayEnvironment environment{Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"),
                                 Variable("WAYLAND_DISPLAY")};
  // Qt takes -platform NAME, and --platform NAME alike; without a NAME it
  // ignores the option.
  for (int i = 1; i + 1 < argc; ++i) {
    // The loop stops before the last argument, so a closing -platform leaves the flag false.
    const std::string_view argument = argv[i];
    if (argument == "-platform" || argument == "--platform") environment.platform_argument = true;
  }
  return environment;
}

}  // namespace kanzaro
