// Build-time tool: draws the program's SVG icon into square PNGs of the sizes
// that the desktop's icon theme asks for, or into one Windows .ico holding
// several sizes, or the installer's welcome picture, so every picture comes
// from one drawing; and writes the pixels of committed PNGs as raw RGBA,
// which the window reads at start without Qt's image readers.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <cstdio>

#include "ico_file.h"
#include "icon_drawing.h"

namespace {

constexpr int kLargestSize = 1024;
constexpr int kLargestIcoSize = 256;

int Usage() {
  std::fputs(
      "usage: render_icons SOURCE.svg SIZE OUTPUT.png [SIZE OUTPUT.png]...\n"
      "       render_icons --ico OUTPUT.ico SOURCE.svg SIZE [SIZE]...\n"
      "       render_icons --rgba INPUT.png OUTPUT.rgba [INPUT.png OUTPUT.rgba]...\n"
      "       render_icons --wizard OUTPUT.bmp SOURCE.svg\n",
      stderr);
  return 2;
}

// The size named by `text`, or 0 with a message when it is not from 1 to `largest`.
int ReadSize(const char* text, int largest) {
  bool is_number = false;
  const int size = QString::fromLocal8Bit(text).toInt(&is_number);
  if (!is_number || size < 1 || size > largest) {
    std::fprintf(stderr, "render_icons: %s is not a size from 1 to %d\n", text, largest);
    return 0;
  }
  return size;
}

// The drawing at `path` in `size` pixels, or a null image with a message.
QImage Draw(const char* path, int size) {
  QImage picture = kanzaro::DrawIcon(QString::fromLocal8Bit(path), size);
  if (picture.isNull()) {
    std::fprintf(stderr, "render_icons: %s is not a drawing that can be read\n", path);
  }
  return picture;
}

int RenderPngs(int argc, char* argv[]) {
  for (int i = 2; i + 1 < argc; i += 2) {
    const int size = ReadSize(argv[i], kLargestSize);
    if (size == 0) return 2;
    const QImage picture = Draw(argv[1], size);
    if (picture.isNull()) return 1;
    if (!picture.save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
      std::fprintf(stderr, "render_icons: cannot write %s\n", argv[i + 1]);
      return 1;
    }
  }
  return 0;
}

int RenderIco(int argc, char* argv[]) {
  QList<QImage> pictures;
  for (int i = 4; i < argc; ++i) {
    const int size = ReadSize(argv[i], kLargestIcoSize);
    if (size == 0) return 2;
    pictures.append(Draw(argv[3], size));
    if (pictures.back().isNull()) return 1;
  }
  QFile file(QString::fromLocal8Bit(argv[2]));
  const QByteArray ico = kanzaro::IcoFile(pictures);
  if (!file.open(QIODevice::WriteOnly) || file.write(ico) != ico.size() || !file.flush()) {
    std::fprintf(stderr, "render_icons: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

// Rows from the top, four bytes a pixel (red, green, blue, alpha, not
// premultiplied), no header.
int WriteRgba(int argc, char* argv[]) {
  for (int i = 2; i + 1 < argc; i += 2) {
    const QImage picture(QString::fromLocal8Bit(argv[i]));
    if (picture.isNull()) {
      std::fprintf(stderr, "render_icons: %s is not a picture that can be read\n", argv[i]);
      return 1;
    }
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray pixels;
    for (int y = 0; y < rgba.height(); ++y) {
      pixels.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), 4 * rgba.width());
    }
    QFile file(QString::fromLocal8Bit(argv[i + 1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(pixels) != pixels.size() || !file.flush()) {
      std::fprintf(stderr, "render_icons: cannot write %s\n", argv[i + 1]);
      return 1;
    }
  }
  return 0;
}

int RenderWizard(char* argv[]) {
  const QImage picture = kanzaro::DrawWizardPicture(QString::fromLocal8Bit(argv[3]));
  if (picture.isNull()) {
    std::fprintf(stderr, "render_icons: %s is not a drawing that can be read\n", argv[3]);
    return 1;
  }
  if (!picture.save(QString::fromLocal8Bit(argv[2]), "BMP")) {
    std::fprintf(stderr, "render_icons: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc >= 4 && argc % 2 == 0 && QString::fromLatin1(argv[1]) == QLatin1String("--rgba")) {
    return WriteRgba(argc, argv);
  }
  if (argc == 4 && QString::fromLatin1(argv[1]) == QLatin1String("--wizard")) {
    return RenderWizard(argv);
  }
  if (argc >= 5 && QString::fromLatin1(argv[1]) == QLatin1String("--ico")) {
    return RenderIco(argc, argv);
  }
  if (argc < 4 || argc % 2 != 0) return Usage();
  return RenderPngs(argc, argv);
}
