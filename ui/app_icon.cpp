// Loads the program's icon from the resources built into kanzaro_ui.
#include "ui/app_icon.h"

#include <QByteArray>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <memory>
#include <utility>

// Q_INIT_RESOURCE declares a function of the global namespace.
static void RegisterKanzaroResources() { Q_INIT_RESOURCE(kanzaro); }

namespace kanzaro {
namespace {

// A start size from its raw pixels: no image reader, so none of the
// image-format plugins is looked at before the window is on screen.
QPixmap ReadRawPicture(int size) {
  QFile file(AppStartIconRgbaPath(size));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray pixels = file.readAll();
  if (pixels.size() != qsizetype{4} * size * size) return {};
  const QImage picture(reinterpret_cast<const uchar*>(pixels.constData()), size, size, 4 * size,
                       QImage::Format_RGBA8888);
  return QPixmap::fromImage(picture);  // a copy: `pixels` may go
}

QPixmap ReadPicture(int size) {
  if (AppStartIconSizes().contains(size)) return ReadRawPicture(size);
  // Read as PNG outright. QIcon(path), QIcon::addFile or a reader left to
  // detect the format loads every image-format plugin (SVG among them),
  // which costs time and memory at start-up.
  QImageReader reader(AppIconPath(size), "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

// The pictures read so far, shared by every icon of the program alive (in
// the GUI thread, as QPixmap is), and gone with the last of them.
struct ReadPictures {
  QIcon icon;
  QList<int> sizes;
};

std::shared_ptr<ReadPictures> SharedPictures() {
  static std::weak_ptr<ReadPictures> shared;
  std::shared_ptr<ReadPictures> pictures = shared.lock();
  if (!pictures) {
    pictures = std::make_shared<ReadPictures>();
    shared = pictures;
  }
  return pictures;
}

// The size a QIcon holding every picture would draw `wanted` from: the
// smallest picture at least as large (by area), or else the largest.
int BestSize(const QSize& wanted) {
  const qint64 area = qint64{wanted.width()} * wanted.height();
  for (const int size : AppIconSizes()) {
    if (qint64{size} * size >= area) return size;
  }
  return AppIconSizes().back();
}

// Knows the sizes at once and reads a picture when a size that needs it is
// first asked for; an ordinary QIcon of the pictures read so far, which holds
// the best one for that size, then picks and draws.
class AppIconEngine final : public QIconEngine {
 public:
  explicit AppIconEngine(QList<int> offered)
      : offered_(std::move(offered)), pictures_(SharedPictures()) {}

  QIconEngine* clone() const override { return new AppIconEngine(*this); }
  QString key() const override { return QStringLiteral("kanzaro"); }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int size : offered_) sizes.append(QSize(size, size));
    return sizes;
  }
  // `size` is in device pixels; the device pixel ratio is set by QIcon.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return PicturesFor(size).pixmap(size, 1.0, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return PicturesFor(size).actualSize(size, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    for (const int size : AppIconSizes()) Read(size);
    pictures_->icon.paint(painter, rect, Qt::AlignCenter, mode, state);
  }

 private:
  void Read(int size) {
    if (pictures_->sizes.contains(size)) return;
    pictures_->sizes.append(size);
    const QPixmap picture = ReadPicture(size);
    if (!picture.isNull()) pictures_->icon.addPixmap(picture);
  }

  const QIcon& PicturesFor(const QSize& size) {
    Read(BestSize(size));
    return pictures_->icon;
  }

  QList<int> offered_;
  std::shared_ptr<ReadPictures> pictures_;
};

}  // namespace

QList<int> AppIconSizes() { return {16, 20, 24, 32, 40, 48, 64, 128, 256}; }

QString AppIconPath(int size) {
  if (size == kAppIconPathSize) return QString::fromLatin1(kAppIconPath);
  return QStringLiteral(":/kanzaro/icons/kanzaro-%1.png").arg(size);
}

// packaging/icons/CMakeLists.txt writes the raw pixels of these sizes.
QList<int> AppStartIconSizes() { return {16, 24, 32, 48}; }

QString AppStartIconRgbaPath(int size) {
  return QStringLiteral(":/kanzaro/icons/kanzaro-%1.rgba").arg(size);
}

namespace {

QIcon IconOffering(QList<int> sizes) {
  static const bool registered = (RegisterKanzaroResources(), true);
  static_cast<void>(registered);
  return QIcon(new AppIconEngine(std::move(sizes)));
}

}  // namespace

QIcon AppIcon() { return IconOffering(AppIconSizes()); }

QIcon AppStartIcon() { return IconOffering(AppStartIconSizes()); }

}  // namespace kanzaro
