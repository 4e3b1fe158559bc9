// Windows always has its desktop to open the window on.
#include "app/display_check.h"

namespace kanzaro {

std::optional<std::string_view> MissingDisplayAtStart(int /*argc*/, const char* const* /*argv*/) {
  return std::nullopt;
}

}  // namespace kanzaro
