// Loads the program's icon from the resources built into kanzaro_ui.
#include "ui/app_icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <memory>
#include <optional>

// Q_INIT_RESOURCE declares a function of the global namespace.
static void RegisterKanzaroResources() { Q_INIT_RESOURCE(kanzaro); }

namespace kanzaro {
namespace {

QPixmap ReadPicture(int size) {
  // Read as PNG outright. QIcon(path), QIcon::addFile or a reader left to
  // detect the format loads every image-format plugin (SVG among them),
  // which costs time and memory at start-up.
  QImageReader reader(AppIconPath(size), "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

// Knows the sizes at once and reads the pictures when a first one is asked
// for; then an ordinary QIcon of all of them picks the size and draws.
class AppIconEngine final : public QIconEngine {
 public:
  AppIconEngine() : pictures_(std::make_shared<std::optional<QIcon>>()) {}

  QIconEngine* clone() const override { return new AppIconEngine(*this); }
  QString key() const override { return QStringLiteral("kanzaro"); }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int size : AppIconSizes()) sizes.append(QSize(size, size));
    return sizes;
  }
  // `size` is in device pixels; the device pixel ratio is set by QIcon.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Pictures().pixmap(size, 1.0, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Pictures().actualSize(size, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Pictures().paint(painter, rect, Qt::AlignCenter, mode, state);
  }

 private:
  const QIcon& Pictures() {
    if (!*pictures_) {
      QIcon icon;
      for (const int size : AppIconSizes()) {
        const QPixmap picture = ReadPicture(size);
        if (!picture.isNull()) icon.addPixmap(picture);
      }
      *pictures_ = icon;
    }
    return **pictures_;
  }

  // Shared by the copies QIcon makes, so the pictures are read once.
  std::shared_ptr<std::optional<QIcon>> pictures_;
};

}  // namespace

QList<int> AppIconSizes() { return {16, 20, 24, 32, 40, 48, 64, 128, 256}; }

QString AppIconPath(int size) {
  if (size == kAppIconPathSize) return QString::fromLatin1(kAppIconPath);
  return QStringLiteral(":/kanzaro/icons/kanzaro-%1.png").arg(size);
}

QIcon AppIcon() {
  static const bool registered = (RegisterKanzaroResources(), true);
  static_cast<void>(registered);
  return QIcon(new AppIconEngine);
}

}  // namespace kanzaro
