// The program's icon: each copy of it is one 32 x 32 picture with a palette
// of at most 256 colours, and the committed picture is the drawing it claims
// to come from, within what reducing it to that palette costs.
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QtTest>
#include <cstdlib>

#include "ui/app_icon.h"

class tst_app_icon : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();

  void thirtyTwoPixelsWithAPalette_data();
  void thirtyTwoPixelsWithAPalette();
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

qsizetype DistinctColours(const QImage& picture) {
  QSet<QRgb> colours;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
  }
  return colours.size();
}

}  // namespace

// Registers the resources built into kanzaro_ui, which hold the copy the
// windows show.
void tst_app_icon::initTestCase() { QVERIFY(!kanzaro::AppIcon().isNull()); }

void tst_app_icon::thirtyTwoPixelsWithAPalette_data() {
  QTest::addColumn<QString>("path");

  QTest::newRow("committed PNG") << QStringLiteral(KANZARO_ICON_PNG);
  QTest::newRow("resource the windows show") << QString::fromLatin1(kanzaro::kAppIconPath);
}

void tst_app_icon::thirtyTwoPixelsWithAPalette() {
  QFETCH(QString, path);
  const QImage icon(path);
  QCOMPARE(icon.size(), QSize(32, 32));
  QCOMPARE(icon.format(), QImage::Format_Indexed8);
  QVERIFY(icon.colorCount() <= 256);
  const qsizetype colours = DistinctColours(icon);
  QVERIFY2(colours <= 256, qPrintable(QString::number(colours)));
  QVERIFY(colours > 4);  // a picture, not a blank
}

void tst_app_icon::matchesItsDrawing() {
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

QTEST_MAIN(tst_app_icon)
#include "tst_app_icon.moc"
