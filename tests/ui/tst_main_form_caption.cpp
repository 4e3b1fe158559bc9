// The convert button's caption, the window's status display: which user
// actions set the finished caption, which restore the prompt, which leave it.
#include <QAccessible>
#include <QTest>

#include "engine/category_list.h"
#include "main_form_fixture.h"
#include "ui/main_form.h"

using namespace kanzaro;
using namespace kanzaro::categories;
using namespace kanzaro::testing;

namespace {

// The first three convert actions reach the conversion, which then succeeds or fails;
// ConvertWithoutInput is stopped by a check before it. That split decides whether the caption
// changes.
enum class Action {
  ConvertSucceeds,
  ConvertNotANumber,
  ConvertOverflows,
  ConvertWithoutInput,
  ClickInput,
  ChooseSource,
  ChooseTarget,
  ChooseSameSourceAgain,
  TypeWithoutClicking,
  MoveFocusByTab,
  ChooseCategory,
  PressVersionButton,
};

}  // namespace

// QTest keeps each cell in a QVariant, so the enum is declared as a metatype. The macro
// specializes a Qt template and so stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class tst_main_form_caption : public MainFormTest {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void cycle_data();
  void cycle();

 private:
  void Perform(Action action);
};

// QTest runs this before every data row, so no row inherits a caption, a unit or a text from the
// one before.
void tst_main_form_caption::init() {
  QVERIFY(SetUpForm(JapaneseLocale()));
  // An empty opener keeps the version button's press from opening a dialog in the middle of a row.
  form_->SetVersionDialogOpener([] {});
  // Length, m -> km, with a number typed.
  QVERIFY(Choose(form_->Combo1, kLength));
  QVERIFY(Choose(form_->Combo2, 2));
  QVERIFY(Choose(form_->Combo3, 3));
  QTest::keyClicks(form_->Text1, QStringLiteral("1500"));
}

void tst_main_form_caption::cleanup() { QVERIFY(TearDownForm()); }

// A QVERIFY that fails in here returns from Perform() alone: the failure is recorded, but cycle()
// goes on to its own comparisons.
void tst_main_form_caption::Perform(Action action) {
  switch (action) {
    case Action::ConvertSucceeds:
      Click(form_->Command3);
      break;
    case Action::ConvertNotANumber:
      Retype(form_->Text1, QStringLiteral("1-2"));
      Click(form_->Command3);
      break;
    case Action::ConvertOverflows:
      Retype(form_->Text1, QStringLiteral("1e999"));
      Click(form_->Command3);
      break;
    case Action::ConvertWithoutInput:
      Retype(form_->Text1, QString());
      Click(form_->Command3);
      break;
    case Action::ClickInput:
      Click(form_->Text1);
      break;
    case Action::ChooseSource:
      // The index has to differ from the one init() chose, 2 here and 3 for the target, so that
      // these rows make a real change of unit.
      QVERIFY(Choose(form_->Combo2, 0));
      break;
    case Action::ChooseTarget:
      QVERIFY(Choose(form_->Combo3, 7));
      break;
    case Action::ChooseSameSourceAgain:
      // The index stays as it is, yet the row expects the prompt back, so a reset tied only to a
      // change of index would fail it.
      QVERIFY(Choose(form_->Combo2, form_->Combo2->currentIndex()));
      break;
    case Action::TypeWithoutClicking:
      // The focus is set by code, since a mouse click into the box would itself restore the
      // prompt.
      form_->Text1->setFocus();
      QTest::keyClicks(form_->Text1, QStringLiteral("25"));
      break;
    case Action::MoveFocusByTab:
      form_->Combo1->setFocus();
      QTest::keyClick(form_->Combo1, Qt::Key_Tab);
      QTest::keyClick(form_->Text1, Qt::Key_Tab);
      break;
    case Action::ChooseCategory:
      QVERIFY(Choose(form_->Combo1, kTemperature));
      break;
    case Action::PressVersionButton:
      Click(form_->Command2);
      break;
  }
}

void tst_main_form_caption::cycle_data() {
  QTest::addColumn<bool>("finished_before");
  QTest::addColumn<Action>("action");
  QTest::addColumn<QString>("caption");

  const struct {
    const char* name;
    Action action;
    bool resets;  // to the prompt; otherwise unchanged
    bool finishes;
  } rows[] = {
      {"a conversion", Action::ConvertSucceeds, false, true},
      {"a conversion that reports not a number", Action::ConvertNotANumber, false, true},
      {"a conversion that overflows", Action::ConvertOverflows, false, true},
      {"a press that fails a check", Action::ConvertWithoutInput, false, false},
      {"a click into the input box", Action::ClickInput, true, false},
      {"choosing a source unit", Action::ChooseSource, true, false},
      {"choosing a target unit", Action::ChooseTarget, true, false},
      {"choosing the same source unit again", Action::ChooseSameSourceAgain, true, false},
      {"typing without a click", Action::TypeWithoutClicking, false, false},
      {"moving the focus", Action::MoveFocusByTab, false, false},
      {"choosing a category", Action::ChooseCategory, false, false},
      {"the version button", Action::PressVersionButton, false, false},
  };
  // Each action starts from both captions: from the prompt alone, an action that resets and one
  // that changes nothing would look the same.
  for (const auto& row : rows) {
    for (const bool finished_before : {false, true}) {
      const QString before = finished_before ? kFinished : kPrompt;
      // Finishing wins over resetting, and an action with neither flag keeps the old caption. From
      // the finished caption, choosing a source unit gives kPrompt, while typing gives kFinished.
      const QString after = row.finishes ? kFinished : row.resets ? kPrompt : before;
      QTest::addRow("%s, %s before", row.name, finished_before ? "finished" : "prompt")
          << finished_before << row.action << after;
    }
  }
}

void tst_main_form_caption::cycle() {
  QFETCH(bool, finished_before);
  QFETCH(Action, action);
  QFETCH(QString, caption);

  // 1500 m is 1.5 km; checking the result shows that the finished caption comes from a real
  // conversion.
  if (finished_before) {
    Click(form_->Command3);
    QCOMPARE(form_->Text2->text(), QStringLiteral("1.5"));
  }
  QCOMPARE(form_->Command3->text(), finished_before ? kFinished : kPrompt);

  Perform(action);

  QCOMPARE(form_->Command3->text(), caption);
  // A screen reader names the button by its caption as it is now.
  QCOMPARE(AccessibleText(form_->Command3, QAccessible::Name), caption);
}

QTEST_MAIN(tst_main_form_caption)
#include "tst_main_form_caption.moc"
