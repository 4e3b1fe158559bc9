// The yardstick for start-up: a QApplication with one empty widget, shown.
#include <QApplication>
#include <QWidget>

#include "first_paint_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  kanzaro::bench::FirstPaintProbe probe(window);
  window.show();
  return QApplication::exec();
}
