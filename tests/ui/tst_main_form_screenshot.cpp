// The window as the README shows it: its Japanese texts have a font that
// holds their glyphs, and a conversion renders offscreen. With
// KANZARO_SCREENSHOT set, the picture is written to that path.
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include "engine/category_list.h"
#include "main_form_fixture.h"
#include "ui/japanese_application.h"
#include "ui/main_form.h"

using namespace kanzaro;
using namespace kanzaro::categories;
using namespace kanzaro::testing;

class tst_main_form_screenshot : public MainFormTest {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void japaneseGlyphs();
  void screenshot();
};

// As the program's start-up makes the application: Qt's texts and the face.
void tst_main_form_screenshot::initTestCase() { MakeApplicationJapanese(); }

// On a real window system a list opens for the active window only, and other
// programs on the same display may hold the focus when the window appears.
void tst_main_form_screenshot::init() {
  QVERIFY(SetUpForm(JapaneseLocale()));
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_));
}

void tst_main_form_screenshot::cleanup() { QVERIFY(TearDownForm()); }

void tst_main_form_screenshot::japaneseGlyphs() {
  QStringList texts = Items(form_->Combo1);
  for (const QLabel* label : form_->findChildren<QLabel*>()) texts << label->text();
  for (const QPushButton* button : form_->findChildren<QPushButton*>()) texts << button->text();
  texts << kFinished << U("ﾟC") << U("kgf･m");

  const QFontInfo resolved(form_->font());
  const QFontMetrics metrics(form_->font());
  for (const QString& text : texts) {
    for (const char32_t c : text.toUcs4()) {
      QVERIFY2(metrics.inFontUcs4(c),
               qPrintable(QStringLiteral("%1 has no glyph for U+%2 of \"%3\"; install "
                                         "fonts-ipafont-gothic")
                              .arg(resolved.family())
                              .arg(uint(c), 4, 16, QLatin1Char('0'))
                              .arg(text)));
    }
  }
}

void tst_main_form_screenshot::screenshot() {
  QVERIFY(Choose(form_->Combo1, kLength));
  QVERIFY(Choose(form_->Combo2, 3));
  QVERIFY(Choose(form_->Combo3, 7));
  Click(form_->Text1);
  QTest::keyClicks(form_->Text1, QStringLiteral("1"));
  Click(form_->Command3);
  QCOMPARE(form_->Text2->text(), QStringLiteral("0.621371192"));

  const QImage picture = form_->grab().toImage();
  QCOMPARE(picture.size(), form_->size() * form_->devicePixelRatio());
  QSet<QRgb> colours;
  for (int y = 0; y < picture.height(); y += 2) {
    for (int x = 0; x < picture.width(); x += 2) colours.insert(picture.pixel(x, y));
  }
  QVERIFY(colours.size() > 8);  // drawn, not a blank

  const QString path = qEnvironmentVariable("KANZARO_SCREENSHOT");
  if (!path.isEmpty()) QVERIFY2(picture.save(path), qPrintable(path));
}

QTEST_MAIN(tst_main_form_screenshot)
#include "tst_main_form_screenshot.moc"
