// The input box's key filter: typed characters judged one at a time, from
// keys and from an input method; other keys and editing shortcuts untouched.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLocale>
#include <QTest>
#include <QTestEventList>

#include "engine/category_list.h"
#include "main_form_fixture.h"
#include "ui/main_form.h"

using namespace kanzaro;
using namespace kanzaro::categories;
using namespace kanzaro::testing;

namespace {

// One key event per character, with the character as its text: what a
// keyboard layout delivers, also for characters QTest::keyClicks cannot spell.
void TypeCharacters(QWidget* widget, const QString& characters) {
  // Goes by UTF-16 unit, so a character beyond the BMP would arrive as two events, one for each
  // surrogate. The rows that come through here hold BMP characters only; inputMethod_data() covers
  // the other case.
  for (const QChar c : characters) {
    // A digit gets its true key code, '7' giving Qt::Key_0 + 7 = Qt::Key_7. Everything else goes
    // out as Key_unknown, so the filter has only the event's text to judge by.
    const Qt::Key key = c.unicode() >= '0' && c.unicode() <= '9'
                            ? static_cast<Qt::Key>(Qt::Key_0 + (c.unicode() - '0'))
                            : Qt::Key_unknown;
    // QTest::Click sends a press and a release; the press is what makes a line edit insert the
    // text.
    QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
  }
}

}  // namespace

// Qt Test runs init() and cleanup() around each data row, so each row starts with a new form and
// an empty input box. The expected texts rely on that: they are the whole content of the box, not
// what a row added.
class tst_main_form_key_filter : public MainFormTest {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void typed_data();
  void typed();
  void typedBeyondLatin1_data();
  void typedBeyondLatin1();
  void shortcuts_data();
  void shortcuts();
  void inputMethod_data();
  void inputMethod();
  void decimalSeparator_data();
  void decimalSeparator();
};

void tst_main_form_key_filter::init() {
  // A Japanese user: "." is the decimal separator, "," the group separator.
  QVERIFY(SetUpForm(JapaneseLocale()));
  // The focus is set after the choice, so it ends in the input box whatever choosing from the list
  // did to it.
  QVERIFY(Choose(form_->Combo1, kLength));
  form_->Text1->setFocus();
}

void tst_main_form_key_filter::cleanup() { QVERIFY(TearDownForm()); }

// The keys column holds recorded events, not a string, so a row can mix characters with editing
// keys. typed() replays them in order.
void tst_main_form_key_filter::typed_data() {
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<QString>("text");

  // Returns the list by value, so the rows further down can append editing keys to their own copy.
  const auto typing = [](const QString& text) {
    QTestEventList keys;
    keys.addKeyClicks(text);
    return keys;
  };
  QTest::newRow("digits") << typing("0123456789") << "0123456789";
  QTest::newRow("exponent and minus") << typing("1e-3") << "1e-3";
  QTest::newRow("capital E") << typing("2E5") << "2E5";
  QTest::newRow("decimal point") << typing("1.5") << "1.5";
  QTest::newRow("letter a") << typing("a") << "";
  QTest::newRow("plus") << typing("+") << "";
  QTest::newRow("slash") << typing("/") << "";
  QTest::newRow("colon") << typing(":") << "";
  QTest::newRow("comma") << typing(",") << "";
  QTest::newRow("space") << typing(" ") << "";
  // Dropping a character leaves its neighbours alone: x and b go, and 1, 2 and 3 still join up to
  // "123".
  QTest::newRow("letters between digits") << typing("1x2b3") << "123";
  // This row and the next two hold only accepted characters in an order that makes no number. They
  // must stay as typed, because the filter looks at one character without regard to the rest of
  // the text.
  QTest::newRow("not judged as a whole: 1-2") << typing("1-2") << "1-2";
  QTest::newRow("not judged as a whole: --") << typing("--") << "--";
  QTest::newRow("not judged as a whole: 1.2.3") << typing("1.2.3") << "1.2.3";

  QTestEventList backspace = typing("12");
  backspace.addKeyClick(Qt::Key_Backspace);
  QTest::newRow("backspace deletes") << backspace << "1";

  // The caret steps back between 1 and 2, so the 3 lands there: "132". If the arrow were
  // swallowed, the result would be "123".
  QTestEventList left = typing("12");
  left.addKeyClick(Qt::Key_Left);
  left.addKeyClicks("3");
  QTest::newRow("left arrow moves the caret") << left << "132";

  QTestEventList home_delete = typing("12");
  home_delete.addKeyClick(Qt::Key_Home);
  home_delete.addKeyClick(Qt::Key_Delete);
  QTest::newRow("home and delete") << home_delete << "2";

  // End has to undo Home for the 3 to come last. With Home working and End swallowed, the box
  // would read "312".
  QTestEventList home_end = typing("12");
  home_end.addKeyClick(Qt::Key_Home);
  home_end.addKeyClick(Qt::Key_End);
  home_end.addKeyClicks("3");
  QTest::newRow("end") << home_end << "123";

  // The typed 3 replaces the selected "12". Were Ctrl+A filtered out, the box would hold "123".
  QTestEventList select_all = typing("12");
  select_all.addKeyClick(Qt::Key_A, Qt::ControlModifier);
  select_all.addKeyClicks("3");
  QTest::newRow("select all, then type over") << select_all << "3";
}

void tst_main_form_key_filter::typed() {
  QFETCH(QTestEventList, keys);
  QFETCH(QString, text);
  // Sends the recorded events to the box one after another, with the box's content carried from
  // one to the next.
  keys.simulate(form_->Text1);
  QCOMPARE(form_->Text1->text(), text);
  QVERIFY(prompter_.prompts.isEmpty());  // discarded keys are dropped silently
}

// Keys whose text QTest::keyClicks cannot spell, one key event per character.
void tst_main_form_key_filter::typedBeyondLatin1_data() {
  QTest::addColumn<QString>("characters");
  QTest::addColumn<QString>("text");

  QTest::newRow("full-width digits") << U("１２") << "";
  QTest::newRow("full-width minus and point") << U("－．") << "";
  QTest::newRow("half-width katakana") << U("ｱｲ") << "";
  QTest::newRow("hiragana between digits") << U("1あ2") << "12";
  QTest::newRow("the halfwidth middle dot") << U("1･2") << "12";
}

void tst_main_form_key_filter::typedBeyondLatin1() {
  QFETCH(QString, characters);
  QFETCH(QString, text);
  TypeCharacters(form_->Text1, characters);
  QCOMPARE(form_->Text1->text(), text);
}

// Key events as X11 delivers them: a shortcut carries a control character.
void tst_main_form_key_filter::shortcuts_data() {
  // The key travels as an int and is cast back to Qt::Key in shortcuts(). The columns text and
  // clipboard hold the state after the shortcut, not before it.
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("key_text");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("clipboard");

  // The box holds "12" with "2" selected; the clipboard holds "e+１".
  QTest::newRow("paste, not filtered") << int(Qt::Key_V) << "\x16" << U("1e+１") << U("e+１");
  // The selected "2" replaces the old clipboard text while the box keeps "12".
  QTest::newRow("copy") << int(Qt::Key_C) << "\x03"
                        << "12"
                        << "2";
  QTest::newRow("cut") << int(Qt::Key_X) << "\x18"
                       << "1"
                       << "2";
  // Selecting changes neither text nor clipboard, so this row proves that \x01 does not get into
  // the box, not that the selection was made.
  QTest::newRow("select all") << int(Qt::Key_A) << "\x01"
                              << "12" << U("e+１");
  // One undo takes back both typed digits, since they were entered in one run.
  QTest::newRow("undo") << int(Qt::Key_Z) << "\x1a"
                        << "" << U("e+１");
  QTest::newRow("a control character that is no shortcut") << int(Qt::Key_B) << "\x02"
                                                           << "12" << U("e+１");
}

void tst_main_form_key_filter::shortcuts() {
  QFETCH(int, key);
  QFETCH(QString, key_text);
  QFETCH(QString, text);
  QFETCH(QString, clipboard);

  // A known clipboard text lets the rows that must not touch it notice a change. Its plus sign and
  // full-width digit would be dropped if typed, which is what tells a paste from typing.
  QGuiApplication::clipboard()->setText(U("e+１"));
  QTest::keyClicks(form_->Text1, QStringLiteral("12"));
  // The caret stands after "12", so Shift+Left selects just the "2".
  QTest::keyClick(form_->Text1, Qt::Key_Left, Qt::ShiftModifier);
  // sendKeyEvent is used here because it takes the event's text as an argument, which lets the row
  // supply the control character.
  QTest::sendKeyEvent(QTest::Click, form_->Text1, static_cast<Qt::Key>(key), key_text,
                      Qt::ControlModifier);
  QCOMPARE(form_->Text1->text(), text);
  QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void tst_main_form_key_filter::inputMethod_data() {
  QTest::addColumn<QString>("commit");
  QTest::addColumn<QString>("text");

  QTest::newRow("full-width digits") << U("１２３") << "";
  QTest::newRow("half-width digits") << "123"
                                     << "123";
  // A commit is sifted character by character, not refused as a whole: the full-width digit goes
  // and "13" remains.
  QTest::newRow("mixed widths") << U("1２3") << "13";
  QTest::newRow("a number with exponent") << "-1.5e-5"
                                          << "-1.5e-5";
  QTest::newRow("hiragana") << U("あい") << "";
  QTest::newRow("full-width minus and point") << U("－．") << "";
  // This character takes two UTF-16 units. Both halves must go; a lone surrogate left behind would
  // make the text differ from "1".
  QTest::newRow("beyond the BMP") << U("1\U0001F600") << "1";
}

void tst_main_form_key_filter::inputMethod() {
  QFETCH(QString, commit);
  QFETCH(QString, text);

  // Composition text is shown in the box but is no part of text(). The second event has no
  // composition text of its own, so it ends the composition as it commits, and no trace of the
  // first may be left in the result.
  QInputMethodEvent composing(U("いち"), {});
  QCoreApplication::sendEvent(form_->Text1, &composing);
  QInputMethodEvent committed;
  committed.setCommitString(commit);
  QCoreApplication::sendEvent(form_->Text1, &committed);
  QCOMPARE(form_->Text1->text(), text);
}

void tst_main_form_key_filter::decimalSeparator_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("text");

  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale french(QLocale::French, QLocale::France);
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  QTest::newRow("German decimal comma") << german << "1,5"
                                        << "1,5";
  // The point groups digits in German, yet it passes: it is accepted besides the locale's own
  // decimal separator.
  QTest::newRow("German: the point still passes") << german << "1.5"
                                                  << "1.5";
  QTest::newRow("French decimal comma") << french << "1,5"
                                        << "1,5";
  // The separator is asked of QLocale because the exact space character depends on Qt's locale
  // data. Dropping it turns the typed number into "10".
  QTest::newRow("French group separator")
      << french << QString(QStringLiteral("1") + french.groupSeparator() + QStringLiteral("0"))
      << "10";
  // In English the comma only groups digits, so it is dropped, while the same key passes in the
  // German and French rows.
  QTest::newRow("English group separator") << english << "1,000"
                                           << "1000";
}

void tst_main_form_key_filter::decimalSeparator() {
  QFETCH(QLocale, locale);
  QFETCH(QString, keys);
  QFETCH(QString, text);
  // The form already exists from init(), set up with the Japanese locale, so the new separator has
  // to take effect in an open window.
  QLocale::setDefault(locale);
  // keyClicks would not do here, as the French group separator is not an ASCII character.
  TypeCharacters(form_->Text1, keys);
  QCOMPARE(form_->Text1->text(), text);
}

QTEST_MAIN(tst_main_form_key_filter)
#include "tst_main_form_key_filter.moc"
