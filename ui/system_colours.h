// Whether the system asks programs to draw in its own high-contrast colours.
#pragma once

namespace kanzaro {

// Windows' high-contrast setting (system_colours_windows.cpp). Elsewhere
// false: Qt 6.4 exposes no such setting of a Linux desktop, whose platform
// theme reaches the program through the palette alone
// (system_colours_posix.cpp).
bool HighContrastRequested();

}  // namespace kanzaro
