// The program's 32 x 32 icon is the drawing it claims to come from, within
// what reducing it to a palette of 256 colours costs.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>
#include <cstdlib>

class tst_app_icon_drawing : public QObject {
  Q_OBJECT

 private slots:
  void matchesItsDrawing();
};

namespace {

QImage CommittedIcon() { return QImage(QStringLiteral(KANZARO_ICON_PNG)); }

QImage RenderedDrawing(int size) {
  QSvgRenderer renderer(QStringLiteral(KANZARO_ICON_SVG));
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  return image;
}

}  // namespace

void tst_app_icon_drawing::matchesItsDrawing() {
  const QImage icon = CommittedIcon().convertToFormat(QImage::Format_ARGB32);
  const QImage drawing = RenderedDrawing(32);
  long long total = 0;
  int worst = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb a = icon.pixel(x, y);
      const QRgb b = drawing.pixel(x, y);
      const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
      total += d;
      worst = std::max(worst, d);
    }
  }
  // Two renderers and a palette leave about 9 per pixel (of 1020); a changed
  // colour or shape leaves far more.
  const double mean = static_cast<double>(total) / 1024.0;
  qInfo("mean difference %.2f, worst %d", mean, worst);
  QVERIFY2(mean <= 24.0, "the PNG no longer matches kanzaro.svg: run render_icon.sh");
}

QTEST_MAIN(tst_app_icon_drawing)
#include "tst_app_icon_drawing.moc"
