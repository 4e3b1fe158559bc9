// Start-up shared by the kanzaro program and its start-up benchmark.
#include "ui/show_main_window.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "kanzaro/app_info.h"
#include "ui/about/about_launcher.h"
#include "ui/app_icon.h"
#include "ui/japanese_application.h"
#include "ui/main_form.h"

namespace kanzaro {
namespace {

// Gives the program and the window every size of their icon once the window
// has been painted: the larger pictures are read after it is on screen, not
// before it maps (the platform window takes the program's icon when it is
// made, and the window's own just after).
class FullIconAfterFirstPaint final : public QObject {
 public:
  explicit FullIconAfterFirstPaint(QWidget& window) : QObject(&window), window_(&window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Two turns of the event loop: after the paint has reached the screen
      // and whatever else that turn brought.
      QTimer::singleShot(0, this, [this] {
        QTimer::singleShot(0, this, [this] {
          QApplication::setWindowIcon(AppIcon());
          if (window_) window_->setWindowIcon(AppIcon());
          deleteLater();
        });
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

main_form& ShowMainWindow() {
  QApplication::setApplicationName(QString::fromUtf8(kAppTitle));
  QApplication::setApplicationVersion(QString::fromUtf8(kVersionText));
  QApplication::setWindowIcon(AppStartIcon());
  // Lets Wayland compositors match the window to its desktop entry.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(kAppId));
  MakeApplicationJapanese();
  auto* window = new main_form;
  window->SetVersionDialogOpener([window] { ShowAboutDialog(window); });
  window->setWindowIcon(AppStartIcon());
  new FullIconAfterFirstPaint(*window);  // owned by the window
  window->show();
  return *window;
}

}  // namespace kanzaro
