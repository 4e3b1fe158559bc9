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

QImage DrawWizardPicture(const QString& svg) {
  constexpr int kIconSize = 128;
  const QImage icon = DrawIcon(svg, kIconSize);
  if (icon.isNull()) return {};
  QImage picture(kWizardWidth, kWizardHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawImage((kWizardWidth - kIconSize) / 2, (kWizardHeight - kIconSize) / 3, icon);
  painter.end();
  return picture;
}

}  // namespace kanzaro
