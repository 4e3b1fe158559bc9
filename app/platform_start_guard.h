// Qt ends a program whose platform plug-in cannot start (a DISPLAY or
// WAYLAND_DISPLAY naming no server, an unknown QT_QPA_PLATFORM, eglfs without
// a device) with qFatal from inside the QApplication constructor: an abort
// with status 134 after a hint about reinstalling. Other plug-ins start and
// then cannot show the window: linuxfb without a framebuffer has no screen
// and aborts at the first window; vkkhrdisplay makes Vulkan windows only and
// would run on with none. The guard turns each into the no-display line.
#pragma once

#include <QtGlobal>

class QWidget;

namespace kanzaro {

// Lives across the QApplication constructor and the first showing of the
// window. While it does, Qt's messages are held back; a fatal one prints the
// no-display line and ends the program with status 1, without the messages
// held. Once it is gone, the messages held go where they would have gone.
class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

  // Ends the program as a fatal message would unless the platform has a
  // screen to show windows on and can draw widgets; call it once
  // QApplication exists.
  void RequireScreen() const;
  // The same unless `window`, just shown, has a window of the platform's.
  void RequireShown(const QWidget& window) const;

 private:
  QtMessageHandler previous_;
};

}  // namespace kanzaro
