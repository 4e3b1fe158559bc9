// Texts too long for a line edit to lay out at once: a paste of any length
// goes in whole and converts whole, the box shows its start shortened, a
// copy gives it back whole, and an edit of the shortened text leaves the box
// holding just what it shows.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "engine/category_list.h"
#include "main_form_fixture.h"
#include "ui/long_text.h"
#include "ui/main_form.h"

using namespace kanzaro;
using namespace kanzaro::categories;
using namespace kanzaro::testing;

namespace {

const QString kEllipsis = QString(QChar(0x2026));

// What the box shows of a long text.
QString Shortened(const QString& text) { return text.left(kLongTextShown) + kEllipsis; }

}  // namespace

class tst_main_form_long_text : public MainFormTest {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(SetUpForm(JapaneseLocale())); }
  void cleanup() { QVERIFY(TearDownForm()); }

  void pasteConvertsWhole_data();
  void pasteConvertsWhole();
  void longResultCopiedWhole_data();
  void longResultCopiedWhole();
  void editOfTheShortenedTextKeepsWhatIsShown();
};

void tst_main_form_long_text::pasteConvertsWhole_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<bool>("by_menu");
  QTest::addColumn<QString>("result");  // mm -> mm; empty: not a number

  const QString zeros(1'000'000, u'0');
  QTest::newRow("1.000...0e5 by Ctrl+V") << "1." + zeros + "e5" << false << "100000";
  QTest::newRow("1.000...0e5 by the menu") << "1." + zeros + "e5" << true << "100000";
  QTest::newRow("-0.000...01e1000001") << "-0." + zeros + "1e1000001" << false << "-1";
  QTest::newRow("a letter at the very end") << "1." + zeros + "e5x" << false << QString();
  // The longest the box holds itself.
  QTest::newRow("at the limit") << "2." + zeros.left(kLongTextLength - 2) << false << "2";
}

void tst_main_form_long_text::pasteConvertsWhole() {
  QFETCH(QString, pasted);
  QFETCH(bool, by_menu);
  QFETCH(QString, result);

  QVERIFY(ChooseUnits(form_, kLength, length::kMm, length::kMm));
  QGuiApplication::clipboard()->setText(pasted);
  Click(form_->Text1);
  if (by_menu) {
    QVERIFY(ChooseFromContextMenu(form_->Text1, QKeySequence::Paste));
  } else {
    QTest::keyClick(form_->Text1, Qt::Key_V, Qt::ControlModifier);
  }
  const bool long_text = pasted.size() > kLongTextLength;
  QCOMPARE(form_->Text1->text(), long_text ? Shortened(pasted) : pasted);
  QCOMPARE(BoxText(*form_->Text1), pasted);
  QCOMPARE(form_->Text1->cursorPosition(), 0);

  Click(form_->Command3);
  QCOMPARE(prompter_.Texts(), result.isEmpty() ? QStringList{kNotANumber} : QStringList());
  QCOMPARE(form_->Text2->text(), result);
}

void tst_main_form_long_text::longResultCopiedWhole_data() {
  QTest::addColumn<bool>("by_menu");
  QTest::newRow("Ctrl+C") << false;
  QTest::newRow("the menu") << true;
}

// Temperature from a unit to itself gives the input back as its result.
void tst_main_form_long_text::longResultCopiedWhole() {
  QFETCH(bool, by_menu);
  const QString input = "-1." + QString(300'000, u'5');
  QVERIFY(ChooseUnits(form_, kTemperature, temperature::kCelsius, temperature::kCelsius));
  QGuiApplication::clipboard()->setText(input);
  Click(form_->Text1);
  QTest::keyClick(form_->Text1, Qt::Key_V, Qt::ControlModifier);
  Click(form_->Command3);
  QCOMPARE(form_->Text2->text(), Shortened(input));
  QCOMPARE(BoxText(*form_->Text2), input);
  QCOMPARE(form_->Text2->cursorPosition(), 0);

  QGuiApplication::clipboard()->clear();
  form_->Text2->selectAll();
  if (by_menu) {
    QVERIFY(ChooseFromContextMenu(form_->Text2, QKeySequence::Copy));
  } else {
    QTest::keyClick(form_->Text2, Qt::Key_C, Qt::ControlModifier);
  }
  QCOMPARE(QGuiApplication::clipboard()->text(), input);

  // Part of the shortened text copies as it is shown.
  form_->Text2->setSelection(0, 4);
  QTest::keyClick(form_->Text2, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), input.left(4));
}

// Backspace at the end takes away the ellipsis: the box then holds, and the
// convert button converts, the 64 characters shown, never the hidden rest.
void tst_main_form_long_text::editOfTheShortenedTextKeepsWhatIsShown() {
  const QString pasted = "1." + QString(500'000, u'9');
  QVERIFY(ChooseUnits(form_, kLength, length::kMm, length::kMm));
  QGuiApplication::clipboard()->setText(pasted);
  Click(form_->Text1);
  QTest::keyClick(form_->Text1, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(form_->Text1, Qt::Key_End);
  QTest::keyClick(form_->Text1, Qt::Key_Backspace);
  QCOMPARE(form_->Text1->text(), pasted.left(kLongTextShown));
  QVERIFY(!ShowsShortened(*form_->Text1));
  QCOMPARE(BoxText(*form_->Text1), pasted.left(kLongTextShown));
  Click(form_->Command3);
  QVERIFY(prompter_.prompts.isEmpty());
  QCOMPARE(form_->Text2->text(), QStringLiteral("2"));
}

QTEST_MAIN(tst_main_form_long_text)
#include "tst_main_form_long_text.moc"
