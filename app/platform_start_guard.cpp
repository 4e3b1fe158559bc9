// The message handler that stands in for Qt's abort at start-up.
#include "app/platform_start_guard.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "app/display_check.h"

namespace kanzaro {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QList<HeldMessage>& Held() {
  static QList<HeldMessage> held;
  return held;
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const std::string_view line = NoDisplayLine();
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stderr);
    // Nothing is running yet that could be left half done, and returning
    // would let Qt abort.
    std::_Exit(1);
  }
  Held().append({type, QByteArray(context.category), text});
}

}  // namespace

PlatformStartGuard::PlatformStartGuard() : previous_(qInstallMessageHandler(&HoldOrEnd)) {}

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
