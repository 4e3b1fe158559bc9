// The program's icon: a picture for every size from 16 to 256 pixels, the
// 32 x 32 one with a palette of at most 256 colours, and the one a screen
// of 150 % or 200 % gets is the picture of its own size, not a stretched one.
// tst_app_icon_drawing and tst_windows_icon check the committed pictures
// against the drawing they come from.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QtTest>

#include "ui/app_icon.h"

class tst_app_icon : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();

  void thirtyTwoPixelsWithAPalette_data();
  void thirtyTwoPixelsWithAPalette();
  void everySize();
  void startIconOffersTheStartSizes();
  void pictureForTheScreensPixels_data();
  void pictureForTheScreensPixels();
};

namespace {

// The pixels alone, as a pixmap holds them.
QImage Pixels(QImage image) {
  image.setDevicePixelRatio(1.0);
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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

void tst_app_icon::everySize() {
  const QList<int> sizes{16, 20, 24, 32, 40, 48, 64, 128, 256};
  QCOMPARE(kanzaro::AppIconSizes(), sizes);
  const QIcon icon = kanzaro::AppIcon();
  QList<QSize> squares;
  for (const int size : sizes) squares.append(QSize(size, size));
  QCOMPARE(icon.availableSizes(), squares);
  for (const int size : sizes) {
    const QImage picture = icon.pixmap(QSize(size, size), 1.0).toImage();
    QCOMPARE(picture.size(), QSize(size, size));
    const QImage committed(kanzaro::AppIconPath(size));
    QCOMPARE(Pixels(picture), Pixels(committed));
  }
}

// The icon a window starts with: fewer sizes, the same pictures, read from
// raw pixels that match the PNGs.
void tst_app_icon::startIconOffersTheStartSizes() {
  const QIcon icon = kanzaro::AppStartIcon();
  QList<QSize> squares;
  for (const int size : kanzaro::AppStartIconSizes()) {
    QVERIFY(kanzaro::AppIconSizes().contains(size));
    squares.append(QSize(size, size));
    const QImage committed(kanzaro::AppIconPath(size));
    QFile raw(kanzaro::AppStartIconRgbaPath(size));
    QVERIFY2(raw.open(QIODevice::ReadOnly), qPrintable(raw.fileName()));
    const QByteArray pixels = raw.readAll();
    QCOMPARE(pixels.size(), qsizetype{4} * size * size);
    const QImage rgba(reinterpret_cast<const uchar*>(pixels.constData()), size, size, 4 * size,
                      QImage::Format_RGBA8888);
    QCOMPARE(Pixels(rgba), Pixels(committed));
    const QImage picture = icon.pixmap(QSize(size, size), 1.0).toImage();
    QCOMPARE(Pixels(picture), Pixels(committed));
  }
  QCOMPARE(icon.availableSizes(), squares);
}

void tst_app_icon::pictureForTheScreensPixels_data() {
  QTest::addColumn<int>("size");  // in logical pixels
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<int>("picture");

  QTest::newRow("32 px at 100 %") << 32 << 1.0 << 32;
  QTest::newRow("32 px at 150 %") << 32 << 1.5 << 48;
  QTest::newRow("32 px at 200 %") << 32 << 2.0 << 64;
  QTest::newRow("16 px at 125 %") << 16 << 1.25 << 20;
  QTest::newRow("16 px at 150 %") << 16 << 1.5 << 24;
  QTest::newRow("32 px at 125 %") << 32 << 1.25 << 40;
}

void tst_app_icon::pictureForTheScreensPixels() {
  QFETCH(int, size);
  QFETCH(qreal, ratio);
  QFETCH(int, picture);
  const QPixmap pixmap = kanzaro::AppIcon().pixmap(QSize(size, size), ratio);
  QCOMPARE(pixmap.size(), QSize(picture, picture));
  QCOMPARE(pixmap.devicePixelRatio(), ratio);
  QCOMPARE(Pixels(pixmap.toImage()), Pixels(QImage(kanzaro::AppIconPath(picture))));
}

QTEST_MAIN(tst_app_icon)
#include "tst_app_icon.moc"
