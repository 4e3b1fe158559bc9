// The convert button: its two checks and their order, the conversion's
// outcomes as the window shows them, and Enter as the default button.
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QTest>
#include <memory>

#include "engine/category_list.h"
#include "main_form_fixture.h"
#include "ui/main_form.h"

using namespace kanzaro;
using namespace kanzaro::categories;
using namespace kanzaro::testing;

namespace {

enum class Press { Mouse, Enter };

// Enter goes to whichever widget has the focus, not to Command3, so it converts only if the window
// passes the key on to its default button. The window must have a focus widget when this is
// called.
void PressConvert(main_form* form, Press press) {
  if (press == Press::Mouse) {
    Click(form->Command3);
  } else {
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
  }
}

}  // namespace

// Needed for the Press column of checks_data(), and placed at global scope because the macro
// specializes a Qt template.
Q_DECLARE_METATYPE(Press)

class tst_main_form_convert : public MainFormTest {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void checks_data();
  void checks();
  void converted_data();
  void converted();
  void resultUsesLocaleSeparator_data();
  void resultUsesLocaleSeparator();
  void notANumber_data();
  void notANumber();
  void otherFailureEmptiesResult_data();
  void otherFailureEmptiesResult();
  void noConversion_data();
  void noConversion();
  void pastedTextIsNeverCut_data();
  void pastedTextIsNeverCut();
  void enterKey_data();
  void enterKey();
  void eachWindowItsOwn();

 private:
  // Chooses the category and units, types the input and converts.
  bool Convert(int category, int source, int target, const QString& input);
};

// Runs before every data row, so each one starts with a new window, and a test may change units or
// the default locale without undoing it in its own body.
void tst_main_form_convert::init() { QVERIFY(SetUpForm(JapaneseLocale())); }

void tst_main_form_convert::cleanup() { QVERIFY(TearDownForm()); }

// Returns false only if the category or units could not be chosen; true says that the button was
// clicked, not that the conversion succeeded. The typing adds to what Text1 holds, so this is for
// an empty box, and the tests use Retype() for a second input.
bool tst_main_form_convert::Convert(int category, int source, int target, const QString& input) {
  if (!ChooseUnits(form_, category, source, target)) return false;
  Click(form_->Text1);
  QTest::keyClicks(form_->Text1, input);
  Click(form_->Command3);
  return true;
}

// The rows with neither a category nor an input fix the order of the checks: both would fail, and
// only the category's message may appear.
void tst_main_form_convert::checks_data() {
  QTest::addColumn<bool>("category");
  QTest::addColumn<QString>("input");
  QTest::addColumn<Press>("press");
  QTest::addColumn<QString>("prompt");

  QTest::newRow("nothing chosen, nothing typed") << false << "" << Press::Mouse << kNoCategory;
  QTest::newRow("nothing chosen, Enter") << false << "" << Press::Enter << kNoCategory;
  QTest::newRow("no category, a number typed") << false << "12" << Press::Mouse << kNoCategory;
  QTest::newRow("a category, nothing typed") << true << "" << Press::Mouse << kNoInput;
  QTest::newRow("a category, nothing typed, Enter") << true << "" << Press::Enter << kNoInput;
}

void tst_main_form_convert::checks() {
  QFETCH(bool, category);
  QFETCH(QString, input);
  QFETCH(Press, press);
  QFETCH(QString, prompt);

  if (category) QVERIFY(Choose(form_->Combo1, kLength));
  // An empty input sends no key at all, so the box stays as the new window has it.
  QTest::keyClicks(form_->Text1, input);
  PressConvert(form_, press);

  QCOMPARE(prompter_.Texts(), QStringList{prompt});  // once, and only the first check's
  QCOMPARE(prompter_.prompts.first().parent, form_.data());
  QCOMPARE(form_->Command3->text(), kPrompt);
  QCOMPARE(form_->Text1->text(), input);
  QCOMPARE(form_->Text2->text(), QString());
  // A failed check must not choose anything for the user: the category stays at index 0, length,
  // or at -1, which is no selection.
  QCOMPARE(form_->Combo1->currentIndex(), category ? 0 : -1);
}

// The int{} around each constant gives the cell exactly the column's type, which QTest checks when
// a value is streamed into a row.
void tst_main_form_convert::converted_data() {
  AddConversionColumns();

  // 1 / 1.609344 is 0.6213711922..., shown here with nine significant digits.
  QTest::newRow("length: 1 km -> mile")
      << int{kLength} << int{length::kKm} << int{length::kMile} << "1"
      << "0.621371192";
  QTest::newRow("length: 1 mile -> km")
      << int{kLength} << int{length::kMile} << int{length::kKm} << "1"
      << "1.609344";
  // A factor category reads and rewrites the number even when both units are the same, so 1e3
  // comes back as 1000. The temperature row with 1e3 is its counterpart.
  QTest::newRow("length: 1e3 mm -> mm, the number rewritten")
      << int{kLength} << int{length::kMm} << int{length::kMm} << "1e3"
      << "1000";
  QTest::newRow("time: 2 h -> min") << int{kTime} << int{time::kHour} << int{time::kMinute} << "2"
                                    << "120";
  QTest::newRow("temperature: 1e3 C -> C, the text copied")
      << int{kTemperature} << int{temperature::kCelsius} << int{temperature::kCelsius} << "1e3"
      << "1e3";
  // With the same temperature unit on both sides the text is not read as a number, so even a lone
  // minus passes without a message. From C to K the same input is refused, as notANumber_data()
  // has it.
  QTest::newRow("temperature: lone minus F -> F")
      << int{kTemperature} << int{temperature::kFahrenheit} << int{temperature::kFahrenheit} << "-"
      << "-";
  // 100 * 9 / 5 + 32 = 212.
  QTest::newRow("temperature: 100 C -> F")
      << int{kTemperature} << int{temperature::kCelsius} << int{temperature::kFahrenheit} << "100"
      << "212";
  // (212 - 32) * 5 / 9 = 100 C, and 100 + 273.15 = 373.15 K.
  QTest::newRow("temperature: 212 F -> K")
      << int{kTemperature} << int{temperature::kFahrenheit} << int{temperature::kKelvin} << "212"
      << "373.15";
  QTest::newRow("temperature: 300 K -> C")
      << int{kTemperature} << int{temperature::kKelvin} << int{temperature::kCelsius} << "300"
      << "26.85";
  // The two scales meet at -40: -40 * 9 / 5 + 32 = -40.
  QTest::newRow("temperature: -40 C -> F")
      << int{kTemperature} << int{temperature::kCelsius} << int{temperature::kFahrenheit} << "-40"
      << "-40";
}

void tst_main_form_convert::converted() {
  QFETCH(int, category);
  QFETCH(int, source);
  QFETCH(int, target);
  QFETCH(QString, input);
  QFETCH(QString, result);

  QVERIFY(Convert(category, source, target, input));
  QCOMPARE(form_->Text2->text(), result);
  QCOMPARE(form_->Text1->text(), input);
  QCOMPARE(form_->Command3->text(), kFinished);
  QVERIFY(prompter_.prompts.isEmpty());
}

void tst_main_form_convert::resultUsesLocaleSeparator_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("result");

  const QLocale german(QLocale::German, QLocale::Germany);
  QTest::newRow("German, comma typed") << german << "1500,5"
                                       << "1,5005";
  // A point groups digits in German, but here it has to count as the decimal point: read as
  // grouping, the input would be 15005 m and the result 15,005.
  QTest::newRow("German, point typed") << german << "1500.5"
                                       << "1,5005";
  QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "1500.5"
                            << "1.5005";
}

// 1500.5 m -> km in the user's own notation.
void tst_main_form_convert::resultUsesLocaleSeparator() {
  QFETCH(QLocale, locale);
  QFETCH(QString, input);
  QFETCH(QString, result);
  // init() has already built the window for the Japanese locale, so the German rows pass only if
  // the separator follows the default locale at the time of the conversion.
  QLocale::setDefault(locale);
  QVERIFY(Convert(0, 2, 3, input));
  QCOMPARE(form_->Text2->text(), result);
}

void tst_main_form_convert::notANumber_data() {
  QTest::addColumn<int>("category");
  QTest::addColumn<int>("source");
  QTest::addColumn<int>("target");
  QTest::addColumn<QString>("input");

  QTest::newRow("length: lone minus mm -> cm")
      << int{kLength} << int{length::kMm} << int{length::kCm} << "-";
  // The units are the same, yet the text is refused: in a factor category it must be a number even
  // when nothing needs converting.
  QTest::newRow("length: 1-2") << int{kLength} << int{length::kMm} << int{length::kMm} << "1-2";
  QTest::newRow("length: lone e") << int{kLength} << int{length::kM} << int{length::kKm} << "e";
  QTest::newRow("length: 1.2.3") << int{kLength} << int{length::kM} << int{length::kKm} << "1.2.3";
  QTest::newRow("temperature: lone minus C -> K")
      << int{kTemperature} << int{temperature::kCelsius} << int{temperature::kKelvin} << "-";
}

void tst_main_form_convert::notANumber() {
  QFETCH(int, category);
  QFETCH(int, source);
  QFETCH(int, target);
  QFETCH(QString, input);

  // A first conversion that succeeds puts a result into Text2; without it, the check that the
  // failure empties the box would prove nothing.
  QVERIFY(Convert(category, source, target, "1"));
  const QString earlier = form_->Text2->text();
  QVERIFY(!earlier.isEmpty());
  Retype(form_->Text1, input);
  Click(form_->Command3);

  QCOMPARE(prompter_.Texts(), QStringList{kNotANumber});
  // The recorded prompt holds both boxes' texts as they were while the message was up, which the
  // window itself can no longer show once the press has returned.
  const Prompt& shown = prompter_.prompts.first();
  QCOMPARE(shown.parent, form_.data());
  QCOMPARE(shown.text1, input);  // emptied only after OK
  QCOMPARE(shown.text2, earlier);
  QCOMPARE(form_->Text1->text(), QString());
  QCOMPARE(form_->Text2->text(), QString());
  QCOMPARE(form_->Command3->text(), kFinished);
}

void tst_main_form_convert::otherFailureEmptiesResult_data() {
  QTest::addColumn<int>("category");
  QTest::addColumn<QString>("input");
  QTest::addColumn<bool>("no_target");

  // 1e308 * 1000 is 1e311, past the largest double, about 1.8e308.
  QTest::newRow("overflow: 1e308 m -> mm") << int{kLength} << "1e308" << false;
  QTest::newRow("overflow: input beyond the double range") << int{kLength} << "1e999" << false;
  // The exact answer, about 5.6e307, would fit a double, but multiplying by 5 before dividing by 9
  // passes the limit on the way; the row expects the failure.
  QTest::newRow("overflow: 1e308 F -> C") << int{kTemperature} << "1e308" << false;
  // The missing target outweighs the bad text: no message appears and the input stays, though "e"
  // with a target chosen is reported as not a number.
  QTest::newRow("no target unit in a factor category, not a number") << int{kLength} << "e" << true;
}

// An earlier result must not stand beside a new input whose conversion
// failed, under a caption that says the conversion finished.
void tst_main_form_convert::otherFailureEmptiesResult() {
  QFETCH(int, category);
  QFETCH(QString, input);
  QFETCH(bool, no_target);

  // m -> mm for length; F -> C for temperature.
  const int source = category == 0 ? 2 : 1;
  // Index 0 is mm for length and C for temperature, so one constant serves both categories.
  const int target = 0;
  QVERIFY(Convert(category, source, target, "1"));
  QVERIFY(!form_->Text2->text().isEmpty());
  // The selection is removed only after the first conversion, which needs a target to leave a
  // result behind.
  if (no_target) form_->Combo3->setCurrentIndex(-1);
  Retype(form_->Text1, input);
  Click(form_->Command3);

  QVERIFY(prompter_.prompts.isEmpty());
  QCOMPARE(form_->Text1->text(), input);
  QCOMPARE(form_->Text2->text(), QString());
  QCOMPARE(form_->Command3->text(), kFinished);
}

void tst_main_form_convert::pastedTextIsNeverCut_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("result");  // after mm -> mm; empty: none
  QTest::addColumn<bool>("not_a_number");

  // Each is longer than a line edit keeps by default (32,767 characters),
  // and its first 32,767 characters would convert as another number.
  const QString zeros(40000, u'0');
  // Cut at 32,767 characters, the text would lose its e5 and convert as 1 instead of 100000.
  QTest::newRow("1.000...0e5 is 1e5") << "1." + zeros + "e5"
                                      << "100000" << false;
  // The x is the last character, so only a reading of the whole text can refuse it; the part
  // before the cut is a valid 1.
  QTest::newRow("a number with letters after the cut") << "1." + zeros + "e5x" << QString() << true;
  // This is 10 to the power of 40,000, which overflows: the result is emptied without a message
  // and the input stays.
  QTest::newRow("1000...0 beyond the double range") << "1" + zeros << QString() << false;
}

// Ctrl+V in Text1, as a user pastes; the key filter judges typed characters only.
void tst_main_form_convert::pastedTextIsNeverCut() {
  QFETCH(QString, pasted);
  QFETCH(QString, result);
  QFETCH(bool, not_a_number);

  // From mm to mm this leaves 7 in Text2, so the rows without a result show that the box was
  // emptied.
  QVERIFY(Convert(0, 0, 0, "7"));
  QGuiApplication::clipboard()->setText(pasted);
  // The box is emptied first, or the paste would be added to the 7.
  Retype(form_->Text1, QString());
  QTest::keyClick(form_->Text1, Qt::Key_V, Qt::ControlModifier);
  // The lengths are compared first, so that a cut text fails with two numbers rather than with two
  // strings of some 40,000 characters.
  QCOMPARE(form_->Text1->text().size(), pasted.size());
  QCOMPARE(form_->Text1->text(), pasted);
  Click(form_->Command3);

  QCOMPARE(prompter_.Texts(), not_a_number ? QStringList{kNotANumber} : QStringList());
  QCOMPARE(form_->Text1->text(), not_a_number ? QString() : pasted);
  QCOMPARE(form_->Text2->text(), result);
  QCOMPARE(form_->Command3->text(), kFinished);
}

// In these cases the press leaves both boxes alone. Length without a target is not among them: it
// empties the result and is tested in otherFailureEmptiesResult().
void tst_main_form_convert::noConversion_data() {
  QTest::addColumn<int>("category");
  QTest::addColumn<bool>("no_source");
  QTest::addColumn<bool>("no_target");

  QTest::newRow("length without a source unit") << int{kLength} << true << false;
  QTest::newRow("temperature without a source unit") << int{kTemperature} << true << false;
  QTest::newRow("temperature without a target unit") << int{kTemperature} << false << true;
}

void tst_main_form_convert::noConversion() {
  QFETCH(int, category);
  QFETCH(bool, no_source);
  QFETCH(bool, no_target);

  QVERIFY(Convert(category, 1, 0, "1"));
  const QString earlier = form_->Text2->text();
  QVERIFY(!earlier.isEmpty());
  // No user can empty a unit list's selection; the binding copes all the same.
  if (no_source) form_->Combo2->setCurrentIndex(-1);
  if (no_target) form_->Combo3->setCurrentIndex(-1);
  // "e" is no number, so the absence of a message shows that the missing unit ends the work before
  // the text is judged.
  Retype(form_->Text1, QStringLiteral("e"));
  Click(form_->Command3);

  QVERIFY(prompter_.prompts.isEmpty());
  QCOMPARE(form_->Text1->text(), QStringLiteral("e"));
  QCOMPARE(form_->Text2->text(), earlier);
  QCOMPARE(form_->Command3->text(), kFinished);
}

// The focus column holds object names. Enter converts from the input, list and result boxes, but a
// focused button takes the key for itself: Command2 opens the version dialog and Command1 closes
// the window.
void tst_main_form_convert::enterKey_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("converts");
  QTest::addColumn<int>("version_opened");
  QTest::addColumn<bool>("unloads");

  QTest::newRow("Enter in the input box") << "Text1" << int(Qt::Key_Return) << true << 0 << false;
  QTest::newRow("keypad Enter in the input box")
      << "Text1" << int(Qt::Key_Enter) << true << 0 << false;
  QTest::newRow("in the category list") << "Combo1" << int(Qt::Key_Return) << true << 0 << false;
  QTest::newRow("in a unit list") << "Combo3" << int(Qt::Key_Return) << true << 0 << false;
  QTest::newRow("in the result box") << "Text2" << int(Qt::Key_Return) << true << 0 << false;
  QTest::newRow("on the version button")
      << "Command2" << int(Qt::Key_Return) << false << 1 << false;
  QTest::newRow("on the exit button") << "Command1" << int(Qt::Key_Return) << false << 0 << true;
}

void tst_main_form_convert::enterKey() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(bool, converts);
  QFETCH(int, version_opened);
  QFETCH(bool, unloads);

  int opened = 0;
  form_->SetVersionDialogOpener([&opened] { ++opened; });
  // Focus and the default button depend on the window being active, which the window system may
  // bring about only some time after it is shown.
  QVERIFY(QTest::qWaitForWindowActive(form_));
  // No units are chosen here; 36.5 is expected back unchanged, so the category must start with the
  // same unit on both sides.
  QVERIFY(Choose(form_->Combo1, kTemperature));
  Click(form_->Text1);
  QTest::keyClicks(form_->Text1, QStringLiteral("36.5"));
  auto* control = form_->findChild<QWidget*>(focus);
  control->setFocus();
  QCOMPARE(form_->focusWidget(), control);

  QTest::keyClick(control, static_cast<Qt::Key>(key));

  QCOMPARE(opened, version_opened);
  // form_ becomes null when the window is destroyed, which may take a turn of the event loop,
  // hence the retrying check. The return is needed because the lines below use the window.
  if (unloads) {
    QTRY_VERIFY(form_.isNull());
    return;
  }
  QVERIFY(form_->isVisible());
  QCOMPARE(form_->Text2->text(), converts ? QStringLiteral("36.5") : QString());
  QCOMPARE(form_->Command3->text(), converts ? kFinished : kPrompt);
  QVERIFY(prompter_.prompts.isEmpty());
}

// The conversion, its message and the caption reset act on the window they
// are run for, and on no other.
void tst_main_form_convert::eachWindowItsOwn() {
  // Declared before the window that reports to it, so that it is destroyed after that window.
  RecordingPrompter other_prompter;
  const std::unique_ptr<main_form> other(ShowForm(other_prompter));
  QVERIFY(other);
  QVERIFY(Choose(other->Combo1, 0));
  QTest::keyClicks(other->Text1, QStringLiteral("5"));

  // Category 12 is temperature, from C to F: 100 * 9 / 5 + 32 = 212.
  QVERIFY(Convert(12, 0, 1, "100"));
  QCOMPARE(form_->Text2->text(), QStringLiteral("212"));
  // A click into an input box restores the prompt of its own window; this one must leave the
  // finished caption of form_ alone.
  Click(other->Text1);
  QCOMPARE(form_->Command3->text(), kFinished);
  Retype(form_->Text1, QStringLiteral("1-2"));
  Click(form_->Command3);

  QCOMPARE(prompter_.Texts(), QStringList{kNotANumber});
  QCOMPARE(prompter_.prompts.first().text1, QStringLiteral("1-2"));
  QCOMPARE(form_->Text1->text(), QString());
  // The other window had a category and a typed 5 but was never converted, so a message, a result
  // or a changed caption there could only come from the actions on form_.
  QVERIFY(other_prompter.prompts.isEmpty());
  QCOMPARE(other->Text1->text(), QStringLiteral("5"));
  QCOMPARE(other->Text2->text(), QString());
  QCOMPARE(other->Command3->text(), kPrompt);
}

QTEST_MAIN(tst_main_form_convert)
#include "tst_main_form_convert.moc"
