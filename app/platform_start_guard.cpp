// The message handler that stands in for Qt's abort at start-up.
#include "app/platform_start_guard.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "app/display_check.h"

namespace kanzaro {
namespace {

// Qt's own plug-ins that start but draw no widget window: vkkhrdisplay makes
// Vulkan surfaces only, and would run on showing nothing.
constexpr const char* kPlatformsWithoutWidgets[] = {"vkkhrdisplay"};

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QList<HeldMessage>& Held() {
  static QList<HeldMessage> held;
  return held;
}

[[noreturn]] void EndWithNoDisplayLine() {
  const std::string_view line = NoDisplayLine();
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
  // Nothing is running yet that could be left half done, and returning from
  // a fatal message would let Qt abort.
  std::_Exit(1);
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) EndWithNoDisplayLine();
  Held().append({type, QByteArray(context.category), text});
}

}  // namespace

PlatformStartGuard::PlatformStartGuard() : previous_(qInstallMessageHandler(&HoldOrEnd)) {}

void PlatformStartGuard::RequireScreen() const {
  if (QGuiApplication::screens().isEmpty()) EndWithNoDisplayLine();
  for (const char* name : kPlatformsWithoutWidgets) {
    if (QGuiApplication::platformName() == QLatin1String(name)) EndWithNoDisplayLine();
  }
}

void PlatformStartGuard::RequireShown(const QWidget& window) const {
  QWindow* const handle = window.windowHandle();
  if (!handle || !handle->handle()) EndWithNoDisplayLine();
}

PlatformStartGuard::~PlatformStartGuard() {
  qInstallMessageHandler(previous_);
  for (const HeldMessage& message : std::as_const(Held())) {
    const QMessageLogContext context(
        nullptr, 0, nullptr, message.category.isEmpty() ? "default" : message.category.constData());
    if (previous_) {
      previous_(message.type, context, message.text);
    } else {
      qt_message_output(message.type, context, message.text);
    }
  }
  Held().clear();
}

}  // namespace kanzaro
