// The committed Windows icon holds the sizes the resource compiler is given,
// and the window's committed pictures one for each other size, each one the
// drawing it claims to come from.
#include <QImage>
#include <QImageReader>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

#include "icon_drawing.h"

class tst_windows_icon : public QObject {
  Q_OBJECT

 private slots:
  void holdsEachSizeOnceWithTransparency();
  void eachSizeMatchesTheDrawing_data();
  void eachSizeMatchesTheDrawing();
  void wizardPictureMatchesTheDrawing();
};

namespace {

const QList<int> kSizes = {16, 20, 24, 32, 40, 48, 64, 128, 256};

// Every picture of the .ico by its width, read by Qt's own ICO reader.
QMap<int, QImage> IcoPictures() {
  QImageReader reader(QStringLiteral(KANZARO_WINDOWS_ICON), "ico");
  QMap<int, QImage> pictures;
  for (int i = 0; i < reader.imageCount(); ++i) {
    if (!reader.jumpToImage(i)) break;
    const QImage picture = reader.read();
    if (!picture.isNull()) pictures.insert(picture.width(), picture);
  }
  return pictures;
}

}  // namespace

void tst_windows_icon::holdsEachSizeOnceWithTransparency() {
  QImageReader reader(QStringLiteral(KANZARO_WINDOWS_ICON), "ico");
  QCOMPARE(reader.imageCount(), kSizes.size());
  const QMap<int, QImage> pictures = IcoPictures();
  QCOMPARE(pictures.keys(), kSizes);
  for (const QImage& picture : pictures) {
    QCOMPARE(picture.height(), picture.width());
    QVERIFY(picture.hasAlphaChannel());
  }
}

void tst_windows_icon::eachSizeMatchesTheDrawing_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<QImage>("picture");
  const QMap<int, QImage> ico = IcoPictures();
  for (const int size : kSizes) QTest::addRow(".ico, %d px", size) << size << ico.value(size);
  // The window's 32 px picture has a palette: tst_app_icon_drawing.
  for (const int size : kSizes) {
    if (size == 32) continue;
    const QString png = QStringLiteral(KANZARO_WINDOW_ICONS "/kanzaro-%1.png").arg(size);
    QTest::addRow("window, %d px", size) << size << QImage(png);
  }
}

void tst_windows_icon::eachSizeMatchesTheDrawing() {
  QFETCH(int, size);
  QFETCH(QImage, picture);
  const QImage icon = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QCOMPARE(icon.size(), QSize(size, size));
  const QImage drawing = kanzaro::DrawIcon(QStringLiteral(KANZARO_ICON_SVG), size);
  QVERIFY(!drawing.isNull());

  long long total = 0;
  int worst = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QRgb a = icon.pixel(x, y);
      const QRgb b = drawing.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                        std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
      total += std::abs(qGray(a) - qGray(b)) + std::abs(qAlpha(a) - qAlpha(b));
    }
  }
  // The icon keeps full colour, so only another Qt's antialiasing may differ;
  // a changed colour or shape moves far more than this.
  const double mean = static_cast<double>(total) / (size * size);
  qInfo("%d px: mean difference %.3f, worst channel %d", size, mean, worst);
  QVERIFY2(mean <= 3.0, "the picture no longer matches kanzaro.svg: build update_icons");
}

// The installer's welcome and finish picture, committed beside the icon.
void tst_windows_icon::wizardPictureMatchesTheDrawing() {
  const QImage committed(QStringLiteral(KANZARO_WIZARD_BMP));
  QCOMPARE(committed.size(), QSize(kanzaro::kWizardWidth, kanzaro::kWizardHeight));
  const QImage drawing = kanzaro::DrawWizardPicture(QStringLiteral(KANZARO_ICON_SVG));
  long long total = 0;
  for (int y = 0; y < drawing.height(); ++y) {
    for (int x = 0; x < drawing.width(); ++x) {
      total += std::abs(qGray(committed.pixel(x, y)) - qGray(drawing.pixel(x, y)));
    }
  }
  const double mean = static_cast<double>(total) / (drawing.width() * drawing.height());
  QVERIFY2(mean <= 3.0, "wizard.bmp no longer matches kanzaro.svg: build update_icons");
}

QTEST_MAIN(tst_windows_icon)
#include "tst_windows_icon.moc"
