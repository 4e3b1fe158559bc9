// Renders with Qt's SVG renderer, antialiased, so that every picture of the
// icon, whatever its size or file format, comes out of the same code.
#include "icon_drawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kanzaro {

QImage DrawIcon(const QString& svg, int size) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  painter.end();
  return image;
}

}  // namespace kanzaro
