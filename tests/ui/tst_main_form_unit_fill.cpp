// Choosing a category refills both unit lists; a programmatic selection is
// no choice; a list index out of range leaves the lists empty.
#include <QAbstractItemView>
#include <QScrollBar>
#include <QTest>

#include "engine/category_list.h"
#include "main_form_fixture.h"
#include "ui/main_form.h"

using namespace kanzaro;
using namespace kanzaro::categories;
using namespace kanzaro::testing;

// Tests act in two ways: Choose and key presses stand for the user, while setCurrentIndex changes
// a selection from code. QtTest runs init and cleanup around every test function and every data
// row, so SetUpForm and TearDownForm bracket each row.
class tst_main_form_unit_fill : public MainFormTest {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void fill_data();
  void fill();
  void repeatedFill();
  void keyboardChoiceFills();
  void programmaticSelectionIsNoChoice();
  void outOfRangeIndex();
  void unitTextsKeepTheirCodePoints();
  void openListShowsEveryEntry_data();
  void openListShowsEveryEntry();
};

void tst_main_form_unit_fill::init() { QVERIFY(SetUpForm()); }

void tst_main_form_unit_fill::cleanup() { QVERIFY(TearDownForm()); }

// The expected texts are spelled out in list order instead of being read from the engine, so a
// renamed, moved or dropped unit fails its row. The order matters because the unit constants serve
// as list indexes.
void tst_main_form_unit_fill::fill_data() {
  QTest::addColumn<int>("category");
  QTest::addColumn<QStringList>("units");

  QTest::newRow("length") << int{kLength}
                          << QStringList{"mm", "cm", "m", "km", "in", "ft", "yd", "mile"};
  QTest::newRow("pressure, the longest list")
      << int{kPressure}
      << QStringList{"kgf/mm2", "kgf/cm2", "kgf/m2",  "mmH2O",   "mH2O", "N/mm2", "N/m2", "Pa",
                     "kPa",     "MPa",     "lbf/in2", "lbf/ft2", "mmHg", "mHg",   "atm"};
  QTest::newRow("moment") << int{kMoment}
                          << QStringList{U("kgf･mm"), U("kgf･cm"), U("kgf･m"), U("N･mm"),
                                         U("N･cm"),   U("N･m"),    U("kN･m")};
  QTest::newRow("time") << int{kTime}
                        << QStringList{U("秒(s)"), U("分(min)"), U("時(h)"), U("日(d)")};
  QTest::newRow("angle, a shortest list") << int{kAngle} << QStringList{"deg", "rad", "grad"};
  QTest::newRow("temperature, the last category")
      << int{kTemperature} << QStringList{U("ﾟC"), U("ﾟF"), "K"};
}

void tst_main_form_unit_fill::fill() {
  QFETCH(int, category);
  QFETCH(QStringList, units);

  // A finished conversion first, so that the fill has something to clear.
  QVERIFY(Choose(form_->Combo1, kTemperature));
  QTest::keyClicks(form_->Text1, QStringLiteral("25"));
  Click(form_->Command3);
  // Both lists stand at entry 0 after the fill, so this converts a temperature unit to itself and
  // 25 stays 25.
  QCOMPARE(form_->Text2->text(), QStringLiteral("25"));

  // In the temperature row this chooses the category already shown, and the fill must still
  // happen.
  QVERIFY(Choose(form_->Combo1, category));
  QCOMPARE(form_->Combo1->currentIndex(), category);
  // The whole list is compared, so an entry left over from temperature fails: length must give
  // exactly its 8 texts, not 3 + 8.
  QCOMPARE(Items(form_->Combo2), units);
  QCOMPARE(Items(form_->Combo3), units);
  QCOMPARE(form_->Combo2->currentIndex(), 0);
  QCOMPARE(form_->Combo3->currentIndex(), 0);
  QCOMPARE(form_->Combo2->currentText(), units.first());
  QCOMPARE(form_->Text1->text(), QString());
  QCOMPARE(form_->Text2->text(), QString());
  // The fill's own selection of entry 0 is not a choice of a unit, so the
  // caption stays as the conversion left it.
  QCOMPARE(form_->Command3->text(), kFinished);
  QVERIFY(prompter_.prompts.isEmpty());
}

// Choosing the category already shown is still a choice. Combo1's index does not change here, so a
// handler that waited for an index change would leave km, mile and the typed 5 in place.
void tst_main_form_unit_fill::repeatedFill() {
  QVERIFY(Choose(form_->Combo1, kLength));
  QVERIFY(Choose(form_->Combo2, length::kKm));
  QVERIFY(Choose(form_->Combo3, length::kMile));
  QTest::keyClicks(form_->Text1, QStringLiteral("5"));

  QVERIFY(Choose(form_->Combo1, kLength));  // the category already shown
  // Entries appended without clearing the list would give twice this count.
  QCOMPARE(form_->Combo2->count(), kUnitCounts[kLength]);
  QCOMPARE(form_->Combo3->count(), kUnitCounts[kLength]);
  QCOMPARE(form_->Combo2->currentIndex(), 0);
  QCOMPARE(form_->Combo3->currentIndex(), 0);
  QCOMPARE(form_->Text1->text(), QString());
}

// Each Down press must fill at once, with no popup or Enter. The test depends on the form starting
// just before kLength and on kArea following it.
void tst_main_form_unit_fill::keyboardChoiceFills() {
  form_->Combo1->setFocus();
  QTest::keyClick(form_->Combo1, Qt::Key_Down);
  QCOMPARE(form_->Combo1->currentIndex(), kLength);
  QCOMPARE(form_->Combo2->count(), kUnitCounts[kLength]);
  QTest::keyClick(form_->Combo1, Qt::Key_Down);
  QCOMPARE(form_->Combo1->currentIndex(), kArea);
  // The outer parentheses keep the commas of the braced list from splitting the macro's arguments.
  QCOMPARE(Items(form_->Combo3), (QStringList{"mm2", "cm2", "m2", "in2", "ft2"}));
}

// QComboBox emits activated only for a user's choice, but currentIndexChanged for setCurrentIndex
// too. A fill tied to the latter would fail here: Combo1 moves to temperature while the units and
// the typed 7 must stay.
void tst_main_form_unit_fill::programmaticSelectionIsNoChoice() {
  QVERIFY(Choose(form_->Combo1, kLength));
  QTest::keyClicks(form_->Text1, QStringLiteral("7"));
  form_->Combo1->setCurrentIndex(kTemperature);
  QCOMPARE(form_->Combo2->count(), kUnitCounts[kLength]);  // still the length units
  QCOMPARE(form_->Text1->text(), QStringLiteral("7"));
}

void tst_main_form_unit_fill::outOfRangeIndex() {
  QVERIFY(Choose(form_->Combo1, kLength));
  QTest::keyClicks(form_->Text1, QStringLiteral("7"));
  // Set by hand, as no conversion has run: without some text here, the check that Text2 is cleared
  // would prove nothing.
  form_->Text2->setText(QStringLiteral("70"));
  form_->Combo1->setCurrentIndex(-1);  // no user can do this; the handler copes
  // Called directly, because setCurrentIndex does not emit activated and so would not reach the
  // handler.
  form_->Combo1_Click();
  QCOMPARE(form_->Combo2->count(), 0);
  QCOMPARE(form_->Combo3->count(), 0);
  QCOMPARE(form_->Combo2->currentIndex(), -1);
  QCOMPARE(form_->Text1->text(), QString());
  QCOMPARE(form_->Text2->text(), QString());
}

// The expected texts are built from numeric code points, so a look-alike cannot pass unseen. The
// temperature mark is the halfwidth U+FF9F, not the degree sign U+00B0. The dot in units is the
// halfwidth U+FF65, while the one in the category name is the fullwidth U+30FB.
void tst_main_form_unit_fill::unitTextsKeepTheirCodePoints() {
  QVERIFY(Choose(form_->Combo1, kTemperature));
  QCOMPARE(form_->Combo2->itemText(temperature::kCelsius),
           QString(QChar(0xFF9F)) + QLatin1Char('C'));
  QVERIFY(Choose(form_->Combo1, kMoment));
  QCOMPARE(form_->Combo2->itemText(moment::kKgfM),
           QStringLiteral("kgf") + QChar(0xFF65) + QLatin1Char('m'));
  QCOMPARE(form_->Combo1->itemText(kForce), U("力") + QChar(0x30FB) + U("重量"));
}

void tst_main_form_unit_fill::openListShowsEveryEntry_data() {
  QTest::addColumn<QString>("list");
  QTest::addColumn<int>("category");  // chosen first; -1: none
  QTest::addColumn<int>("entries");

  QTest::newRow("categories, with the longest text 単位体積当りの重量")
      << "Combo1" << -1 << kCategoryCount;
  QTest::newRow("source units of pressure, the longest list")
      << "Combo2" << int{kPressure} << kUnitCounts[kPressure];
  QTest::newRow("target units of unit weight, the widest texts")
      << "Combo3" << int{kUnitWeight} << kUnitCounts[kUnitWeight];
}

// Open, a list shows every entry without a scroll bar, each at its full width.
void tst_main_form_unit_fill::openListShowsEveryEntry() {
  QFETCH(QString, list);
  QFETCH(int, category);
  QFETCH(int, entries);

  // Combo1 has its entries from the start, so its row needs no choice; the unit lists must be
  // filled first.
  if (category >= 0) QVERIFY(Choose(form_->Combo1, category));
  // Looked up by object name, so the names in the data rows must match those the form gives its
  // lists.
  auto* combo = form_->findChild<QComboBox*>(list);
  QVERIFY(combo);
  QCOMPARE(combo->count(), entries);
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  QTRY_VERIFY(view->isVisible());
  QVERIFY(!view->verticalScrollBar()->isVisible());
  QVERIFY(!view->horizontalScrollBar()->isVisible());
  // visualRect answers in viewport coordinates, so the entries are measured against the viewport
  // and not the view's outer frame.
  const QRect shown = view->viewport()->rect();
  for (int row = 0; row < entries; ++row) {
    const QModelIndex index = combo->model()->index(row, combo->modelColumn());
    const QString text = combo->itemText(row);
    const QRect entry = view->visualRect(index);
    // QRect's bottom is the last row of pixels inside it, so equality still means fully visible.
    QVERIFY2(entry.top() >= shown.top() && entry.bottom() <= shown.bottom(), qPrintable(text));
    // The size hint is the width the entry asks for. Its visual rectangle would not show that a
    // text had been cut to fit.
    QVERIFY2(view->sizeHintForIndex(index).width() <= shown.width(), qPrintable(text));
  }
  combo->hidePopup();
  // Waits until the popup is gone, so that cleanup does not take the form down under an open list.
  QTRY_VERIFY(!view->isVisible());
}

QTEST_MAIN(tst_main_form_unit_fill)
#include "tst_main_form_unit_fill.moc"
