// Outside Windows the environment names the display, or nothing does.
#include "app/display_check.h"

namespace kanzaro {

std::optional<std::string_view> MissingDisplayAtStart(int argc, const char* const* argv) {
  return MissingDisplayMessage(ProcessDisplayEnvironment(argc, argv));
}

}  // namespace kanzaro
