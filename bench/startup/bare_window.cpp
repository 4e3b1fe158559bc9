// The yardstick for start-up: a QApplication with one empty window, shown. The
// window is a dialog, as the kanzaro window is: under Wine a plain top-level
// QWidget makes Qt's windows platform start OpenGL too (Wine's WGL on Mesa's
// software renderer, some 85 MiB), which no window here needs.
#include <QApplication>
#include <QDialog>

#include "first_paint_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QDialog window;
  kanzaro::bench::FirstPaintProbe probe(window);
  window.show();
  return QApplication::exec();
}
