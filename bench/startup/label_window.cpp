// A second yardstick: the bare window (a dialog, as there) with one line of
// Japanese text, which adds what any window with text pays first (font
// database, a CJK face, glyphs).
#include <QApplication>
#include <QDialog>
#include <QLabel>

#include "first_paint_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QDialog window;
  QLabel label(QString::fromUtf8("単位換算しますのでここを押してください"), &window);
  kanzaro::bench::FirstPaintProbe probe(window);
  window.show();
  return QApplication::exec();
}
