// The kanzaro program: the main window, and the program ends with its last window.
#include <QApplication>
#include <cstdio>

#include "app/display_check.h"
#include "startup/dll_search.h"
#include "ui/show_main_window.h"

int main(int argc, char* argv[]) {
  kanzaro::RestrictDllSearch();
  // Without a display Qt would abort with a hint about reinstalling.
  if (const auto message = kanzaro::MissingDisplayAtStart(argc, argv)) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message->size()), message->data());
    return 1;
  }
  QApplication app(argc, argv);
  kanzaro::ShowMainWindow();
  return QApplication::exec();
}
