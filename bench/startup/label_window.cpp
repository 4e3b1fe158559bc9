// A second yardstick: the bare window with one line of Japanese text, which
// adds what any window with text pays first (font database, a CJK face, glyphs).
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_paint_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  QLabel label(QString::fromUtf8("単位換算しますのでここを押してください"), &window);
  kanzaro::bench::FirstPaintProbe probe(window);
  window.show();
  return QApplication::exec();
}
