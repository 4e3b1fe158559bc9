// Start-up shared by the kanzaro program and its start-up benchmark.
#include "ui/show_main_window.h"

#include <QApplication>
#include <QString>

#include "kanzaro/app_info.h"
#include "ui/about/about_launcher.h"
#include "ui/app_icon.h"
#include "ui/japanese_application.h"
#include "ui/main_form.h"

namespace kanzaro {

main_form& ShowMainWindow() {
  QApplication::setApplicationName(QString::fromUtf8(kAppTitle));
  QApplication::setApplicationVersion(QString::fromUtf8(kVersionText));
  QApplication::setWindowIcon(AppIcon());
  // Lets Wayland compositors match the window to its desktop entry.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(kAppId));
  MakeApplicationJapanese();
  auto* window = new main_form;
  window->SetVersionDialogOpener([window] { ShowAboutDialog(window); });
  window->show();
  return *window;
}

}  // namespace kanzaro
