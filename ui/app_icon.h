// The program's icon, from the resources ":/kanzaro/...": one picture for each
// size Windows and the desktops ask for, all drawn from ui/resources/kanzaro.svg.
#pragma once

#include <QIcon>
#include <QList>

namespace kanzaro {

// The resource path of the kAppIconPathSize-pixel picture with its palette of
// 256 colours.
inline constexpr char kAppIconPath[] = ":/kanzaro/kanzaro.png";
inline constexpr int kAppIconPathSize = 32;

// The sizes of the icon's pictures, in pixels, smallest first.
QList<int> AppIconSizes();

// The resource path of the picture of `size` pixels, one of AppIconSizes().
QString AppIconPath(int size);

// The sizes a title bar and a task bar take at 100 % to 200 %, which a window
// offers while it starts (AppStartIcon); the rest follow once it is shown.
QList<int> AppStartIconSizes();

// The resource path of the raw pixels of a start size, one of
// AppStartIconSizes(): rows from the top, red, green, blue and alpha (not
// premultiplied) a pixel, no header; the same pixels as AppIconPath(size).
QString AppStartIconRgbaPath(int size);

// Registers the resources of the kanzaro_ui library (a static library's
// resources are not linked in on their own) and returns the icon. Each
// picture is read when a size that needs it is first asked for, once for
// every icon of the program: a window whose icon is never drawn (as on the
// offscreen platform) reads none.
QIcon AppIcon();

// The same pictures, offering only AppStartIconSizes(): on X11 the window
// hands every size it offers to the window manager before it is mapped.
QIcon AppStartIcon();

}  // namespace kanzaro
