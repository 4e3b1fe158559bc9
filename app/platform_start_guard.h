// Qt ends a program whose platform plug-in cannot start (a DISPLAY or
// WAYLAND_DISPLAY naming no server, an unknown QT_QPA_PLATFORM) with qFatal
// from inside the QApplication constructor: an abort with status 134 after
// a hint about reinstalling. The guard turns that into the no-display line.
#pragma once

#include <QtGlobal>

namespace kanzaro {

// Lives across the QApplication constructor. While it does, Qt's messages
// are held back; a fatal one prints the no-display line and ends the program
// with status 1, without the messages held. Once it is gone, the messages
// held go where they would have gone.
class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

 private:
  QtMessageHandler previous_;
};

}  // namespace kanzaro
