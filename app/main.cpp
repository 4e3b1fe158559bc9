// The kanzaro program: the main window, and the program ends with its last window.
#include <QApplication>
#include <cstdio>
#include <optional>

#include "app/display_check.h"
#include "app/platform_start_guard.h"
#include "startup/dll_search.h"
#include "startup/running_mark.h"
#include "ui/main_form.h"
#include "ui/show_main_window.h"

int main(int argc, char* argv[]) {
  kanzaro::RestrictDllSearch();
  kanzaro::MarkRunning();
  // Without a display Qt would abort with a hint about reinstalling.
  if (const auto message = kanzaro::MissingDisplayAtStart(argc, argv)) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message->size()), message->data());
    return 1;
  }
  // A display named but not there, or a platform that cannot show the
  // window, shows only once Qt tries it.
  std::optional<QApplication> app;
  {
    const kanzaro::PlatformStartGuard guard;
    app.emplace(argc, argv);
    guard.RequireScreen();
    guard.RequireShown(kanzaro::ShowMainWindow());
  }
  return QApplication::exec();
}
