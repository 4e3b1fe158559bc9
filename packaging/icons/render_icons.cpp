// Build-time tool: draws the program's SVG icon into square PNGs of the sizes
// that the desktop's icon theme asks for, so every size comes from one drawing.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

constexpr int kLargestSize = 1024;

int Usage() {
  std::fputs("usage: render_icons SOURCE.svg SIZE OUTPUT.png [SIZE OUTPUT.png]...\n", stderr);
  return 2;
}

// Renders the whole drawing into size x size pixels on a transparent ground.
bool RenderPng(QSvgRenderer& renderer, int size, const QString& output) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  painter.end();
  return image.save(output, "PNG");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4 || argc % 2 != 0) return Usage();

  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render_icons: %s is not a drawing that can be read\n", argv[1]);
    return 1;
  }
  for (int i = 2; i + 1 < argc; i += 2) {
    bool is_number = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&is_number);
    if (!is_number || size < 1 || size > kLargestSize) {
      std::fprintf(stderr, "render_icons: %s is not a size from 1 to %d\n", argv[i], kLargestSize);
      return 2;
    }
    if (!RenderPng(renderer, size, QString::fromLocal8Bit(argv[i + 1]))) {
      std::fprintf(stderr, "render_icons: cannot write %s\n", argv[i + 1]);
      return 1;
    }
  }
  return 0;
}
