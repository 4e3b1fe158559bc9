// The kanzaro program's start-up, exactly as app/main.cpp runs it, ending at
// the first paint of the main window.
#include <QApplication>

#include "first_paint_probe.h"
#include "ui/main_form.h"
#include "ui/show_main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  kanzaro::main_form& window = kanzaro::ShowMainWindow();
  new kanzaro::bench::FirstPaintProbe(window);  // owned by the window
  return QApplication::exec();
}
