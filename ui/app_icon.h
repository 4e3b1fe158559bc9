// The program's icon, from the resource ":/kanzaro/kanzaro.png".
#pragma once

#include <QIcon>

namespace kanzaro {

// The resource path of the 32 x 32 picture, for windows that show it as a picture.
inline constexpr char kAppIconPath[] = ":/kanzaro/kanzaro.png";

// Registers the resources of the kanzaro_ui library (a static library's
// resources are not linked in on their own) and returns the icon.
QIcon AppIcon();

}  // namespace kanzaro
