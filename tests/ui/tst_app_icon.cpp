// The program's 32 x 32 icon as the program loads it: a 32 x 32 picture with
// a palette of at most 256 colours. tst_app_icon_drawing checks it against the
// drawing it comes from.
#include <QImage>
#include <QtTest>

#include "ui/app_icon.h"

class tst_app_icon : public QObject {
  Q_OBJECT

 private slots:
  void isThirtyTwoPixelsWithAPalette();
};

void tst_app_icon::isThirtyTwoPixelsWithAPalette() {
  const QImage icon(QStringLiteral(KANZARO_ICON_PNG));
  QCOMPARE(icon.size(), QSize(32, 32));
  QCOMPARE(icon.format(), QImage::Format_Indexed8);
  QVERIFY(icon.colorCount() <= 256);
  QVERIFY(!kanzaro::AppIcon().isNull());
}

QTEST_MAIN(tst_app_icon)
#include "tst_app_icon.moc"
