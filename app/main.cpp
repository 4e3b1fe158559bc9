// The kanzaro program: the main window, and the program ends with its last window.
#include <QApplication>

#include "ui/show_main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  kanzaro::ShowMainWindow();
  return QApplication::exec();
}
