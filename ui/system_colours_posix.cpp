// No high-contrast setting reaches a Qt 6.4 program outside Windows.
#include "ui/system_colours.h"

namespace kanzaro {

bool HighContrastRequested() { return false; }

}  // namespace kanzaro
