// The program's icon: each copy of it is one 32 x 32 picture with a palette of
// at most 256 colours. tst_app_icon_drawing checks the committed picture
// against the drawing it comes from.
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
};

namespace {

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

QTEST_MAIN(tst_app_icon)
#include "tst_app_icon.moc"
