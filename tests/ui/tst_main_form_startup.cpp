// The main window as it opens: frame, controls, texts, names for screen
// readers, tab order, the state right after start, and the Escape key.
#include <QAccessible>
#include <QIcon>
#include <QLabel>
#include <QRect>
#include <QTest>

#include "main_form_fixture.h"
#include "ui/main_form.h"

using namespace kanzaro;
using namespace kanzaro::testing;

// Checks the main window as it stands before a conversion, and that stray keys do not upset it.
// Each test function, and each row of a data table, gets its own form from init() and gives it up
// in cleanup(), so what one test types or focuses does not reach the next. One part compares
// properties with literal values: the frame, the geometry and texts of the controls, and the
// contents of the lists. The other part sends keys to the control in question and then looks at
// the focus, the text or the window itself.
class tst_main_form_startup : public MainFormTest {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void window();
  void controls_data();
  void controls();
  void startState();
  void tabOrder();
  void resultBoxIsLocked();
  void escapeKeepsWindowOpen_data();
  void escapeKeepsWindowOpen();
};

void tst_main_form_startup::init() { QVERIFY(SetUpForm()); }

void tst_main_form_startup::cleanup() { QVERIFY(TearDownForm()); }

void tst_main_form_startup::window() {
  QCOMPARE(form_->windowTitle(), U("Kanzaro"));
  QVERIFY(form_->parentWidget() == nullptr);  // its own taskbar button
  // A pixel is 15 twips here: 3705 / 15 = 247 and 2970 / 15 = 198.
  QCOMPARE(form_->size(), QSize(247, 198));   // 3705 x 2970 twips
  // Equal limits keep the user from resizing the window; together with the size above they pin it
  // to 247 x 198.
  QCOMPARE(form_->minimumSize(), form_->maximumSize());
  const Qt::WindowFlags flags = form_->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowTitleHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  // Qt::Tool is made of several bits, some of which a plain dialog has too. testFlag() is true
  // only when all of them are set, so a dialog passes this check.
  QVERIFY(!flags.testFlag(Qt::Tool));
  QVERIFY(!form_->windowIcon().isNull());  // the picture itself: tst_app_icon
}

// One row for each control, found by its object name. The rectangles are in twips, x, y, width and
// height, and controls() turns them into pixels.
void tst_main_form_startup::controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twips");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("tooltip");
  QTest::addColumn<QString>("accessible_name");

  // Stands for a text that is empty or does not apply. For lists and line edits controls() never
  // reads the text column; an empty tooltip is compared, and so is the description that goes with
  // it.
  const QString none;
  // clang-format off
  QTest::newRow("Combo1") << "Combo1" << QRect(120, 480, 1935, 300) << none
                          << U("単位の分類を指定します") << U("分類");
  QTest::newRow("Text1") << "Text1" << QRect(120, 1320, 1935, 270) << none
                         << U("変換元の数値を入力します") << U("変換元");
  QTest::newRow("Combo2") << "Combo2" << QRect(2280, 1320, 1335, 300) << none
                          << U("変換元の単位を指定します") << U("単位");
  QTest::newRow("Combo3") << "Combo3" << QRect(2280, 2040, 1335, 300) << none
                          << U("変換結果の単位を指定します") << U("単位(変換)");
  QTest::newRow("Command3") << "Command3" << QRect(120, 2520, 3495, 375)
                            << U("単位換算しますのでここを押してください") << U("Let' Go!!")
                            << U("単位換算しますのでここを押してください");
  QTest::newRow("Command1") << "Command1" << QRect(2280, 120, 1335, 375) << U("終了")
                            << U("アプリケーションを終了します") << U("終了");
  QTest::newRow("Command2") << "Command2" << QRect(2280, 480, 1335, 375) << U("ﾊﾞｰｼﾞｮﾝ情報")
                            << U("アプリケーション情報です") << U("ﾊﾞｰｼﾞｮﾝ情報");
  QTest::newRow("Text2") << "Text2" << QRect(120, 2040, 1935, 270) << none
                         << U("変換結果が自動で入力されます") << U("変換結果");
  // The leading space belongs to the label and to its accessible name, while the name of Combo1
  // has none. The comparison is exact, so the two must not be made alike.
  QTest::newRow("Label1") << "Label1" << QRect(120, 240, 855, 255) << U(" 分類") << none
                          << U(" 分類");
  QTest::newRow("Label2") << "Label2" << QRect(120, 1080, 855, 255) << U("変換元") << none
                          << U("変換元");
  QTest::newRow("Label3") << "Label3" << QRect(2280, 1080, 1215, 255) << U("単位") << none
                          << U("単位");
  QTest::newRow("Label4") << "Label4" << QRect(120, 1800, 855, 255) << U("変換結果") << none
                          << U("変換結果");
  QTest::newRow("Label5") << "Label5" << QRect(2280, 1800, 1215, 255) << U("単位(変換)")
                          << none << U("単位(変換)");
  // clang-format on
}

void tst_main_form_startup::controls() {
  QFETCH(QString, name);
  QFETCH(QRect, twips);
  QFETCH(QString, text);
  QFETCH(QString, tooltip);
  QFETCH(QString, accessible_name);

  // The lookup goes by objectName, so renaming a control's object breaks its row. The check below
  // ends the test before a null pointer could be used.
  auto* control = form_->findChild<QWidget*>(name);
  QVERIFY(control);
  // The twips in the table are all multiples of 15, so the integer division loses nothing. Combo1,
  // for example, goes from (120, 480, 1935, 300) to (8, 32, 129, 20). A new row should keep to
  // such multiples, or its rectangle is cut down to whole pixels.
  const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
  QCOMPARE(control->geometry(), pixels);
  // The kind of widget decides what else is checked; the tooltip and accessibility checks after
  // the chain hold for each row.
  if (auto* label = qobject_cast<QLabel*>(control)) {
    QCOMPARE(label->text(), text);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    QCOMPARE(button->text(), text);
  } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
    // The mask leaves only the horizontal part, so a vertical alignment flag does not affect the
    // comparison.
    QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  } else if (auto* list = qobject_cast<QComboBox*>(control)) {
    QVERIFY(!list->isEditable());  // list style: choose, never type
  }
  QCOMPARE(control->toolTip(), tooltip);
  QCOMPARE(AccessibleText(control, QAccessible::Name), accessible_name);
  // Screen readers get the tooltip as the description. For the labels both must be empty.
  QCOMPARE(AccessibleText(control, QAccessible::Description), tooltip);
}

void tst_main_form_startup::startState() {
  // Lists are compared item by item, so the order counts as well as the names.
  const QStringList categories = {U("長さ"),       U("面積"),
                                  U("体積"),       U("力・重量"),
                                  U("圧力・応力"), U("モーメント・トルク"),
                                  U("時間"),       U("角度"),
                                  U("密度"),       U("単位体積当りの重量"),
                                  U("粘度"),       U("動粘度"),
                                  U("温度")};
  QCOMPARE(Items(form_->Combo1), categories);
  // An index of -1 means nothing is chosen, not even the first category. The two unit lists are
  // therefore still empty.
  QCOMPARE(form_->Combo1->currentIndex(), -1);
  QCOMPARE(form_->Combo1->currentText(), QString());
  QCOMPARE(form_->Combo2->count(), 0);
  QCOMPARE(form_->Combo3->count(), 0);
  QCOMPARE(form_->Text1->text(), QString());
  QCOMPARE(form_->Text2->text(), QString());
  QCOMPARE(form_->Command3->text(), kPrompt);
  // The default button is the one that Enter presses in a dialog.
  QVERIFY(form_->Command3->isDefault());
  QCOMPARE(form_->focusWidget(), form_->Combo1);
  QVERIFY(prompter_.prompts.isEmpty());
}

void tst_main_form_startup::tabOrder() {
  // Keyboard focus belongs to the active window, so the Tab presses wait for activation.
  QVERIFY(QTest::qWaitForWindowActive(form_));
  // Combo1 has the focus at the start and so comes last: eight steps lead once round and back to
  // it. The labels take no focus and are absent.
  const QStringList order = {"Text1",    "Combo2",   "Combo3", "Command3",
                             "Command1", "Command2", "Text2",  "Combo1"};
  QStringList visited;
  for (int i = 0; i < order.size(); ++i) {
    // Each Tab goes to the control that holds the focus at that moment, as it would from a
    // keyboard.
    QTest::keyClick(form_->focusWidget(), Qt::Key_Tab);
    visited.append(form_->focusWidget()->objectName());
  }
  QCOMPARE(visited, order);
  // From Combo1 one step back must lead to Text2, the last stop before the circle closed.
  QTest::keyClick(form_->focusWidget(), Qt::Key_Backtab);
  QCOMPARE(form_->focusWidget(), form_->Text2);
}

void tst_main_form_startup::resultBoxIsLocked() {
  // setText() works on a locked box too; the lock concerns the user's keys only.
  form_->Text2->setText(QStringLiteral("0.621371192"));  // as a conversion leaves it
  form_->Text2->setFocus();
  QTest::keyClicks(form_->Text2, QStringLiteral("12"));
  QTest::keyClick(form_->Text2, Qt::Key_Backspace);
  QCOMPARE(form_->Text2->text(), QStringLiteral("0.621371192"));
  // The box refuses changes but still lets its text be selected, which copying the result depends
  // on.
  QTest::keyClick(form_->Text2, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(form_->Text2->selectedText(), QStringLiteral("0.621371192"));
}

// The control with the focus sees Escape first and may treat it in its own way, so the key is
// tried from a list, both kinds of box and a button.
void tst_main_form_startup::escapeKeepsWindowOpen_data() {
  QTest::addColumn<QString>("focus");
  QTest::newRow("in the category list") << "Combo1";
  QTest::newRow("in the input box") << "Text1";
  QTest::newRow("on the convert button") << "Command3";
  QTest::newRow("in the result box") << "Text2";
}

void tst_main_form_startup::escapeKeepsWindowOpen() {
  QFETCH(QString, focus);
  auto* control = form_->findChild<QWidget*>(focus);
  control->setFocus();
  QTest::keyClick(control, Qt::Key_Escape);
  // Lets pending events run, so that a close set off by Escape would have taken effect before the
  // checks.
  QTest::qWait(0);
  // form_ becomes null if the window is destroyed, so it is tested before isVisible() is called
  // through it.
  QVERIFY(form_);
  QVERIFY(form_->isVisible());
}

QTEST_MAIN(tst_main_form_startup)
#include "tst_main_form_startup.moc"
