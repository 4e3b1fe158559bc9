// Which key events the character filter lets reach the widget: typed
// characters as judged, and everything else untouched.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

#include "ui/typed_character_filter.h"

namespace {

// Records the texts of the key presses that get through to it, leaving out
// the presses of the modifier keys themselves.
class RecordingLineEdit : public QLineEdit {
 public:
  QStringList received;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Control) received << event->text();
    QLineEdit::keyPressEvent(event);
  }
};

}  // namespace

class tst_typed_character_filter : public QObject {
  Q_OBJECT

 private slots:
  void keysReachTheWidget_data();
  void keysReachTheWidget();
  void judgesWholeCharacters_data();
  void judgesWholeCharacters();
};

void tst_typed_character_filter::keysReachTheWidget_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QStringList>("received");

  const int ctrl = Qt::ControlModifier;
  QTest::newRow("a kept digit") << int(Qt::Key_1) << "1" << 0 << QStringList{"1"};
  QTest::newRow("a discarded letter") << int(Qt::Key_A) << "a" << 0 << QStringList{};
  QTest::newRow("backspace is judged") << int(Qt::Key_Backspace) << "\b" << 0 << QStringList{"\b"};
  // Line-editing keys of X11 and the like carry control characters; the
  // widget decides what they do, and never inserts such a character.
  QTest::newRow("Ctrl+E, end of line") << int(Qt::Key_E) << "\x05" << ctrl << QStringList{"\x05"};
  QTest::newRow("Ctrl+U, delete line") << int(Qt::Key_U) << "\x15" << ctrl << QStringList{"\x15"};
  QTest::newRow("arrow without text") << int(Qt::Key_Left) << "" << 0 << QStringList{""};
}

void tst_typed_character_filter::keysReachTheWidget() {
  QFETCH(int, key);
  QFETCH(QString, text);
  QFETCH(int, modifiers);
  QFETCH(QStringList, received);

  RecordingLineEdit edit;
  // The judge keeps digits and backspace only.
  edit.installEventFilter(new kanzaro::TypedCharacterFilter(
      [](char32_t character) { return (character >= '0' && character <= '9') || character == 8; },
      &edit));
  QTest::sendKeyEvent(QTest::Press, &edit, static_cast<Qt::Key>(key), text,
                      Qt::KeyboardModifiers(modifiers));
  QCOMPARE(edit.received, received);
  QVERIFY(!edit.text().contains(QChar(0x05)) && !edit.text().contains(QChar(0x15)));
}

void tst_typed_character_filter::judgesWholeCharacters_data() {
  QTest::addColumn<bool>("input_method");
  QTest::newRow("key press") << false;
  QTest::newRow("input method") << true;
}

// A character beyond the BMP is judged as one, never as two halves, and a
// kept one reaches the widget whole.
void tst_typed_character_filter::judgesWholeCharacters() {
  QFETCH(bool, input_method);

  RecordingLineEdit edit;
  QList<uint> judged;
  edit.installEventFilter(new kanzaro::TypedCharacterFilter(
      [&judged](char32_t character) {
        judged << uint{character};
        return character != U'a';
      },
      &edit));
  const QString typed = QString::fromUcs4(U"1\U0001F600a", 3);
  if (input_method) {
    QInputMethodEvent committed;
    committed.setCommitString(typed);
    QCoreApplication::sendEvent(&edit, &committed);
  } else {
    QTest::sendKeyEvent(QTest::Press, &edit, Qt::Key_unknown, typed, Qt::NoModifier);
  }
  QCOMPARE(judged, (QList<uint>{'1', 0x1F600, 'a'}));
  QCOMPARE(edit.text(), QString::fromUcs4(U"1\U0001F600", 2));
}

QTEST_MAIN(tst_typed_character_filter)
#include "tst_typed_character_filter.moc"
