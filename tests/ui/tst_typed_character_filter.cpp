// Which key events the character filter lets reach the widget: typed
// characters as judged, and everything else untouched.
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
      [](std::int16_t& keyascii) {
        if (!((keyascii >= '0' && keyascii <= '9') || keyascii == 8)) keyascii = 0;
      },
      &edit));
  QTest::sendKeyEvent(QTest::Press, &edit, static_cast<Qt::Key>(key), text,
                      Qt::KeyboardModifiers(modifiers));
  QCOMPARE(edit.received, received);
  QVERIFY(!edit.text().contains(QChar(0x05)) && !edit.text().contains(QChar(0x15)));
}

QTEST_MAIN(tst_typed_character_filter)
#include "tst_typed_character_filter.moc"
