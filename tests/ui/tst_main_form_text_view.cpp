// What the input and result boxes show of a text wider than they are: the
// start (sign and first digits), as the widget draws it and as a screen reader
// is told, with the whole text still there to scroll through and copy. The
// suite also runs at twice the scale (192 dpi).
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include "engine/category_list.h"
#include "main_form_fixture.h"
#include "ui/main_form.h"

using namespace kanzaro;
using namespace kanzaro::categories;
using namespace kanzaro::testing;

namespace {

// The index of the first character the box draws, partly or whole, at its
// left edge: 0 when the start of the text is in view. The scroll is settled
// by painting, as on screen.
int FirstVisibleCharacter(QLineEdit* box) {
  box->repaint();
  return box->cursorPositionAt(QPoint(0, box->height() / 2));
}

// The same for the right edge: the text's length when its end is in view.
int LastVisibleBoundary(QLineEdit* box) {
  box->repaint();
  return box->cursorPositionAt(QPoint(box->width() - 1, box->height() / 2));
}

// The caret a screen reader is told of; the view follows it.
int AccessibleCaret(QLineEdit* box) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  return accessible && accessible->textInterface() ? accessible->textInterface()->cursorPosition()
                                                   : -1;
}

enum class PasteBy { Shortcut, ShiftInsert, ContextMenu };

// Pastes the clipboard into `box` as a user does.
void Paste(QLineEdit* box, PasteBy by) {
  switch (by) {
    case PasteBy::Shortcut:
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      break;
    case PasteBy::ShiftInsert:
      QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case PasteBy::ContextMenu:
      QVERIFY(ChooseFromContextMenu(box, QKeySequence::Paste));
      break;
  }
}

}  // namespace

Q_DECLARE_METATYPE(PasteBy)

class tst_main_form_text_view : public MainFormTest {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(SetUpForm(JapaneseLocale())); }
  void cleanup() { QVERIFY(TearDownForm()); }

  void resultShowsItsStart_data();
  void resultShowsItsStart();
  void eachConversionShowsTheStartAgain();
  void pasteShowsItsStart_data();
  void pasteShowsItsStart();
  void pasteThatFitsKeepsTheCursorAtTheEnd();

 private:
  bool Convert(int category, int source, int target, const QString& input);
};

bool tst_main_form_text_view::Convert(int category, int source, int target, const QString& input) {
  if (!ChooseUnits(form_, category, source, target)) return false;
  Retype(form_->Text1, input);
  Click(form_->Command3);
  return true;
}

void tst_main_form_text_view::resultShowsItsStart_data() {
  AddConversionColumns();

  QTest::newRow("area: ft2 -> m2")
      << int{kArea} << int{area::kFt2} << int{area::kM2} << "-1234.5678e-20"
      << "-1.14695101706112E-18";
  QTest::newRow("length: an exponent, m -> km")
      << int{kLength} << int{length::kM} << int{length::kKm} << "-1.23456789012345E-11"
      << "-1.23456789012345E-14";
  QTest::newRow("temperature: a long input copied, C -> C")
      << int{kTemperature} << int{temperature::kCelsius} << int{temperature::kCelsius}
      << "-12345678901234567890.5"
      << "-12345678901234567890.5";
}

void tst_main_form_text_view::resultShowsItsStart() {
  QFETCH(int, category);
  QFETCH(int, source);
  QFETCH(int, target);
  QFETCH(QString, input);
  QFETCH(QString, result);

  QVERIFY(Convert(category, source, target, input));
  QCOMPARE(form_->Text2->text(), result);
  // Wider than the box: the case that hid the sign.
  QVERIFY(LastVisibleBoundary(form_->Text2) < result.size());
  QCOMPARE(FirstVisibleCharacter(form_->Text2), 0);
  QCOMPARE(AccessibleCaret(form_->Text2), 0);
  QCOMPARE(AccessibleText(form_->Text2, QAccessible::Value), result);

  // The rest is a scroll away, and a copy takes the whole result.
  form_->Text2->setFocus();
  QTest::keyClick(form_->Text2, Qt::Key_End);
  QCOMPARE(LastVisibleBoundary(form_->Text2), result.size());
  QVERIFY(FirstVisibleCharacter(form_->Text2) > 0);
  QTest::keyClick(form_->Text2, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(form_->Text2, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), result);
}

// A result scrolled to its end by the user is shown from its start again by
// the next conversion.
void tst_main_form_text_view::eachConversionShowsTheStartAgain() {
  QVERIFY(Convert(kArea, area::kFt2, area::kM2, QStringLiteral("-1234.5678e-20")));
  form_->Text2->setFocus();
  QTest::keyClick(form_->Text2, Qt::Key_End);
  QVERIFY(FirstVisibleCharacter(form_->Text2) > 0);
  Retype(form_->Text1, QStringLiteral("-1234.5678e-21"));
  Click(form_->Command3);
  QCOMPARE(form_->Text2->text(), QStringLiteral("-1.14695101706112E-19"));
  QCOMPARE(FirstVisibleCharacter(form_->Text2), 0);
  QCOMPARE(AccessibleCaret(form_->Text2), 0);
}

void tst_main_form_text_view::pasteShowsItsStart_data() {
  QTest::addColumn<PasteBy>("by");
  QTest::newRow("Ctrl+V") << PasteBy::Shortcut;
  QTest::newRow("Shift+Insert") << PasteBy::ShiftInsert;
  QTest::newRow("context menu") << PasteBy::ContextMenu;
}

void tst_main_form_text_view::pasteShowsItsStart() {
  QFETCH(PasteBy, by);
  const QString pasted = QStringLiteral("-1.2345678901234567890123456789e-5");
  QVERIFY(Choose(form_->Combo1, kLength));
  QGuiApplication::clipboard()->setText(pasted);
  Click(form_->Text1);
  Paste(form_->Text1, by);
  QCOMPARE(form_->Text1->text(), pasted);
  QTRY_COMPARE(FirstVisibleCharacter(form_->Text1), 0);
  QCOMPARE(AccessibleCaret(form_->Text1), 0);
}

// Typing after a short paste goes on at its end, as after typing it.
void tst_main_form_text_view::pasteThatFitsKeepsTheCursorAtTheEnd() {
  QVERIFY(Choose(form_->Combo1, kLength));
  QGuiApplication::clipboard()->setText(QStringLiteral("12"));
  Click(form_->Text1);
  Paste(form_->Text1, PasteBy::Shortcut);
  QTest::keyClicks(form_->Text1, QStringLiteral("3"));
  QCOMPARE(form_->Text1->text(), QStringLiteral("123"));
}

QTEST_MAIN(tst_main_form_text_view)
#include "tst_main_form_text_view.moc"
