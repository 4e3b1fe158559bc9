// The version-information dialog on screen: what Form_Load shows, the
// controls and their fonts, focus and keys, and how the dialog closes.
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>

#include "about_fakes.h"
#include "kanzaro/app_info.h"
#include "ui/about/frm_about.h"

using namespace kanzaro;
using namespace kanzaro::about_testing;

namespace {

// Asks Qt's accessibility layer, as a screen reader would, instead of reading the widget's
// property. A widget without an interface gives an empty string, which then fails the comparison
// in controls().
QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

enum class Close { OkButton, Enter, Escape, CloseBox };

}  // namespace

// Lets the test table hold a Close value in a QVariant, which addColumn and QFETCH need. It has to
// stand at global scope, after the enum and before its first use in a table.
Q_DECLARE_METATYPE(Close)

class tst_frm_about : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void formLoad();
  void formLoadAgain();
  void window();
  void controls_data();
  void controls();
  void titleFont();
  void textColours_data();
  void textColours();
  void makersNamedAsEverywhere();
  void textsFit();
  void focusAndTabOrder();
  void closes_data();
  void closes();
  void enterPressesFocusedSysInfo();
  void altS();
  void unavailableMessage();

 private:
  void ShowDialog();

  // Supplies the registry, starter and prompter behind the dialog, and records what the dialog
  // does with them. It has to outlive the dialog.
  std::unique_ptr<FakeSeams> fakes_;
  // Becomes null by itself when the dialog is destroyed, so tests can watch for the unloading and
  // cleanup() can delete it whether or not the test closed it.
  QPointer<frmAbout> dialog_;
};

// Runs before each test and each data row, so no recorded start or prompt carries over. The path
// put here is the one the tests of the system information button expect to see started.
void tst_frm_about::init() {
  fakes_ = std::make_unique<FakeSeams>();
  fakes_->registry.Put(kSysInfoPathLocation, TextValue("C:\\Tools\\sysinfo.exe"));
}

// The dialog goes before the fakes it was built on. The check between them catches a window left
// open, which could otherwise take the focus or the activation in the next test.
void tst_frm_about::cleanup() {
  delete dialog_;
  QVERIFY(QApplication::topLevelWidgets().isEmpty());
  fakes_.reset();
}

// Waits first until the window is exposed, then until it is active. Without an active window
// QApplication::focusWidget() is null, and the tests that send keys to the focused control would
// have no target.
void tst_frm_about::ShowDialog() {
  dialog_ = new frmAbout(fakes_->Seams());
  dialog_->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog_));
  dialog_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dialog_));
}

void tst_frm_about::formLoad() {
  // Neither show() nor Form_Load() is called here, so the constructor alone has to have filled in
  // the texts.
  dialog_ = new frmAbout(fakes_->Seams());
  QCOMPARE(dialog_->windowTitle(), U("Kanzaroのﾊﾞｰｼﾞｮﾝ情報"));
  QCOMPARE(dialog_->lblVersion->text(), QStringLiteral("Ver. 1.1.0"));
  QCOMPARE(dialog_->lblTitle->text(), QStringLiteral("Kanzaro"));
}

// Form_Load sets all three afresh, whatever they held.
void tst_frm_about::formLoadAgain() {
  dialog_ = new frmAbout(fakes_->Seams());
  // Puts wrong values in all three places first; otherwise the texts left by the constructor would
  // satisfy the checks even if Form_Load did nothing.
  dialog_->setWindowTitle(U("ﾊﾞｰｼﾞｮﾝ情報"));
  dialog_->lblVersion->setText(QStringLiteral("1.1"));
  dialog_->lblTitle->clear();
  dialog_->Form_Load();
  QCOMPARE(dialog_->windowTitle(), U("Kanzaroのﾊﾞｰｼﾞｮﾝ情報"));
  QCOMPARE(dialog_->lblVersion->text(), QStringLiteral("Ver. 1.1.0"));
  QCOMPARE(dialog_->lblTitle->text(), QStringLiteral("Kanzaro"));
}

void tst_frm_about::window() {
  ShowDialog();
  QVERIFY(!dialog_->parentWidget());
  QVERIFY(!dialog_->isModal());
  QCOMPARE(dialog_->windowType(), Qt::Tool);  // no taskbar button
  const Qt::WindowFlags flags = dialog_->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  // 5955 x 3390 twips, and not resizable.
  QCOMPARE(dialog_->size(), QSize(397, 226));
  // Equal limits are what keep the user from resizing the window. At 15 twips to the pixel, 5955 /
  // 15 = 397 and 3390 / 15 = 226.
  QCOMPARE(dialog_->minimumSize(), dialog_->maximumSize());
  // Keeps the program running on its own, and is gone once closed.
  QVERIFY(dialog_->testAttribute(Qt::WA_QuitOnClose));
  // closes() depends on this attribute: it is what turns a close into a destroyed dialog.
  QVERIFY(dialog_->testAttribute(Qt::WA_DeleteOnClose));
}

void tst_frm_about::controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("accessible_name");

  QTest::newRow("cmdOK") << "cmdOK"
                         << "OK"
                         << "OK";
  // The & marks the shortcut letter and belongs to the button's text only; the accessible name has
  // to come without it.
  QTest::newRow("cmdSysInfo") << "cmdSysInfo" << U("ｼｽﾃﾑ情報(&S)...") << U("ｼｽﾃﾑ情報(S)...");
  QTest::newRow("lblTitle") << "lblTitle"
                            << "Kanzaro"
                            << "Kanzaro";
  QTest::newRow("lblVersion") << "lblVersion"
                              << "Ver. 1.1.0"
                              << "Ver. 1.1.0";
}

void tst_frm_about::controls() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  QFETCH(QString, accessible_name);

  ShowDialog();
  auto* control = dialog_->findChild<QWidget*>(name);
  QVERIFY(control);
  // The row gives only a name, so the cast decides how to read the text: it yields null for
  // anything but a push button, and the control is then read as a label.
  if (auto* button = qobject_cast<QPushButton*>(control)) {
    QCOMPARE(button->text(), text);
  } else {
    QCOMPARE(qobject_cast<QLabel*>(control)->text(), text);
  }
  QCOMPARE(AccessibleName(control), accessible_name);
}

void tst_frm_about::titleFont() {
  dialog_ = new frmAbout(fakes_->Seams());
  const QFont font = dialog_->lblTitle->font();
  QCOMPARE(font.pointSize(), 24);
  QVERIFY(font.bold());
  QVERIFY(font.underline());
  QCOMPARE(dialog_->lblTitle->palette().color(QPalette::WindowText), QColor(255, 128, 0));

  // Where no such font is installed, the label uses the default sans.
  const QStringList japanese{U("ＭＳ Ｐゴシック"), "MS PGothic", "IPAPGothic", "Noto Sans CJK JP"};
  // Size, style and colour were checked above, so a machine without any of these fonts still tests
  // them and skips only the family.
  const bool installed = std::any_of(japanese.begin(), japanese.end(),
                                     [](const QString& f) { return QFontDatabase::hasFamily(f); });
  if (!installed) QSKIP("no Japanese gothic installed");
  // QFontInfo tells which font was really chosen, while QFont would only repeat the one asked for.
  QVERIFY2(japanese.contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
}

void tst_frm_about::textColours_data() {
  QTest::addColumn<bool>("high_contrast");
  QTest::newRow("normal colours") << false;
  QTest::newRow("high contrast") << true;
}

// Under high contrast the system's palette is light text on a dark ground,
// where the dialog's black texts would vanish: they take the system's text
// colour then, and keep their own otherwise.
void tst_frm_about::textColours() {
  QFETCH(bool, high_contrast);
  const QPalette system = QApplication::palette();
  // A failed QCOMPARE returns from the function at once, so the application's palette is put back
  // by a destructor. Left changed, it would colour the dialogs of the tests that follow.
  const struct Restore {
    QPalette palette;
    ~Restore() { QApplication::setPalette(palette); }
  } restore{system};
  if (high_contrast) {
    QPalette contrast = system;
    contrast.setColor(QPalette::Window, Qt::black);
    contrast.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(contrast);
  }
  // The palette and the flag are both in place before the dialog is built, so its constructor
  // already meets the colours under test.
  fakes_->high_contrast = high_contrast;
  dialog_ = new frmAbout(fakes_->Seams());

  const QColor system_text = QApplication::palette().color(QPalette::WindowText);
  const auto colour = [](const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
  };
  for (const QLabel* label : {dialog_->lblDescription, dialog_->lblDisclaimer, dialog_->Label2,
                              dialog_->Label3, dialog_->Label4}) {
    QCOMPARE(colour(label), high_contrast ? system_text : QColor(Qt::black));
  }
  QCOMPARE(colour(dialog_->lblTitle), high_contrast ? system_text : QColor(255, 128, 0));
  // The version label follows the system's colour in both rows; it has no colour of its own.
  QCOMPARE(colour(dialog_->lblVersion), system_text);
  // Proves that the contrast palette took effect. Had the system text stayed black, the five black
  // labels would match it and the row would show nothing.
  if (high_contrast) QCOMPARE(system_text, QColor(Qt::white));
}

// The credits and the rights notice name the makers as the version resources
// and the packages do: the build's one name.
void tst_frm_about::makersNamedAsEverywhere() {
  dialog_ = new frmAbout(fakes_->Seams());
  // Pins the shared constant first, so a changed name shows up here before the label texts built
  // around it are compared.
  QCOMPARE(QString::fromUtf8(kVendor), U("Kanzaro開発チーム"));
  QCOMPARE(dialog_->lblDescription->text(), U("企画・データ・プログラム: Kanzaro開発チーム"));
  QCOMPARE(dialog_->Label3->text(), U("© 2026 Kanzaro開発チーム"));
}

// The dialog's size is fixed: every text must fit its label.
void tst_frm_about::textsFit() {
  ShowDialog();
  const auto labels = dialog_->findChildren<QLabel*>();
  for (QLabel* label : labels) {
    if (label->text().isEmpty()) continue;  // the picture
    const QFontMetrics metrics(label->font());
    // A wrapping label is asked how much height its text needs at the label's present width. A
    // single-line one is measured directly, width and height apart.
    if (label->wordWrap()) {
      QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
               qPrintable(label->objectName()));
    } else {
      QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
               qPrintable(label->objectName()));
      QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
    }
  }
  // The loop passes over labels without text, so this confirms that the picture is rightly among
  // them.
  QCOMPARE(dialog_->picIcon->text(), QString());
}

void tst_frm_about::focusAndTabOrder() {
  ShowDialog();
  QCOMPARE(QApplication::focusWidget(), dialog_->cmdOK);
  QVERIFY(dialog_->cmdOK->isDefault());
  // Each key goes to whichever control has the focus at that moment. The second Tab comes back to
  // OK, which shows that the two buttons are the only stops.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), dialog_->cmdSysInfo);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), dialog_->cmdOK);
}

void tst_frm_about::closes_data() {
  QTest::addColumn<Close>("how");
  QTest::newRow("OK button") << Close::OkButton;
  QTest::newRow("Enter") << Close::Enter;
  QTest::newRow("Escape") << Close::Escape;
  QTest::newRow("close box") << Close::CloseBox;
}

void tst_frm_about::closes() {
  QFETCH(Close, how);
  ShowDialog();
  // Watches a child control, to show that the controls are destroyed together with the dialog.
  const QPointer<QWidget> control = dialog_->lblTitle;
  switch (how) {
    case Close::OkButton:
      QTest::mouseClick(dialog_->cmdOK, Qt::LeftButton);
      break;
    case Close::Enter:
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      break;
    case Close::Escape:
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      break;
    case Close::CloseBox:
      // Closes the native window's object instead of calling the widget's close(), which is the
      // way a click on the close box arrives.
      dialog_->windowHandle()->close();
      break;
  }
  // The deletion is deferred to the event loop, so this has to keep processing events; a plain
  // check straight after the click could still find the dialog alive.
  QTRY_VERIFY(dialog_.isNull());  // unloaded: destroyed with its controls
  QVERIFY(control.isNull());
  QVERIFY(fakes_->starter.started.isEmpty());
  QVERIFY(fakes_->prompter.prompts.isEmpty());
}

// Enter presses the button that has the focus.
void tst_frm_about::enterPressesFocusedSysInfo() {
  ShowDialog();
  // OK is the default button, so the focus has to be moved first. Enter then has to start the tool
  // once and leave the dialog open, where OK would have closed it.
  dialog_->cmdSysInfo->setFocus();
  QTest::keyClick(dialog_->cmdSysInfo, Qt::Key_Return);
  QCOMPARE(fakes_->starter.started, QStringList{"C:\\Tools\\sysinfo.exe"});
  QVERIFY(dialog_);
  QVERIFY(dialog_->isVisible());
}

void tst_frm_about::altS() {
  ShowDialog();
  // With the focus on OK, a start can come only from the shortcut and not from a key press on the
  // focused button.
  QCOMPARE(QApplication::focusWidget(), dialog_->cmdOK);
  QTest::keyClick(dialog_, Qt::Key_S, Qt::AltModifier);
  // A shortcut presses the button visibly: the click comes a moment later.
  QTRY_COMPARE(fakes_->starter.started, QStringList{"C:\\Tools\\sysinfo.exe"});
  QVERIFY(fakes_->prompter.prompts.isEmpty());
  QVERIFY(dialog_ && dialog_->isVisible());
}

void tst_frm_about::unavailableMessage() {
  // Takes away the location that init() stored, so that the lookup finds no tool to start.
  fakes_->registry.values.DeleteKey(RegistryRoot::kLocalMachine, "SOFTWARE");
  ShowDialog();
  QTest::mouseClick(dialog_->cmdSysInfo, Qt::LeftButton);
  // Has to come before the reads of prompts[0]: a failure returns here, so the list is never
  // indexed while empty.
  QCOMPARE(fakes_->prompter.prompts.size(), 1);
  QCOMPARE(fakes_->prompter.prompts[0].second, kUnavailable);
  // The first half of a recorded prompt is the window it belongs to, and the message has to belong
  // to this dialog.
  QCOMPARE(fakes_->prompter.prompts[0].first, dialog_.data());
  QVERIFY(fakes_->starter.started.isEmpty());
  QVERIFY(dialog_ && dialog_->isVisible());  // as it was before the press
}

// Supplies main() with the application object that widgets need. The test class is declared in a
// .cpp file, so its moc output has to be included below it.
QTEST_MAIN(tst_frm_about)
#include "tst_frm_about.moc"
