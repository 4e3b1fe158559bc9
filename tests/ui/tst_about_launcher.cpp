// The one version-information dialog of a run: opened from the main window's
// version button, shown again instead of twice, loaded afresh after a close,
// and the program's end when the last of the two windows closes.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "about_fakes.h"
#include "main_form_fixture.h"
#include "ui/about/about_launcher.h"
#include "ui/about/frm_about.h"
#include "ui/main_form.h"

using namespace kanzaro;
using about_testing::FakeSeams;
using about_testing::U;

namespace {

QList<frmAbout*> OpenDialogs() {
  QList<frmAbout*> dialogs;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<frmAbout*>(widget); dialog && dialog->isVisible()) {
      dialogs.append(dialog);
    }
  }
  return dialogs;
}

enum class Last { Dialog, MainWindow };

}  // namespace

Q_DECLARE_METATYPE(Last)

class tst_about_launcher : public testing::MainFormTest {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void versionButtonOpensOneDialog();
  void showAgainBringsToFront();
  void loadedAfreshAfterClose();
  void closingLeavesMainWindowAlone();
  void programEnds_data();
  void programEnds();
  void taskbarButtonOnceAlone();

 private:
  std::unique_ptr<FakeSeams> fakes_;
  std::unique_ptr<AboutLauncher> launcher_;
};

void tst_about_launcher::init() {
  fakes_ = std::make_unique<FakeSeams>();
  launcher_ = std::make_unique<AboutLauncher>(fakes_->Seams());
  QVERIFY(SetUpForm());
  form_->SetVersionDialogOpener([this] { launcher_->Show(); });
}

void tst_about_launcher::cleanup() {
  delete launcher_->Dialog();
  QVERIFY(TearDownForm());
  launcher_.reset();
  fakes_.reset();
}

void tst_about_launcher::versionButtonOpensOneDialog() {
  testing::Click(form_->Command2);
  frmAbout* dialog = launcher_->Dialog();
  QVERIFY(dialog);
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
  QVERIFY(!dialog->parentWidget());

  testing::Click(form_->Command2);
  QCOMPARE(launcher_->Dialog(), dialog);
  QCOMPARE(OpenDialogs(), QList<frmAbout*>{dialog});
  QVERIFY(form_->isVisible());  // both usable side by side
  QVERIFY(!dialog->isModal());
}

void tst_about_launcher::showAgainBringsToFront() {
  frmAbout* dialog = launcher_->Show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_));

  QCOMPARE(launcher_->Show(), dialog);
  QTRY_COMPARE(QApplication::activeWindow(), dialog);
}

// Closing unloads the dialog; the next showing is a new load with a fresh
// Form_Load and the focus back on OK.
void tst_about_launcher::loadedAfreshAfterClose() {
  const QPointer<frmAbout> first = launcher_->Show();
  QVERIFY(QTest::qWaitForWindowExposed(first));
  first->cmdSysInfo->setFocus();
  first->cmdOK->click();
  QTRY_VERIFY(first.isNull());
  QVERIFY(!launcher_->Dialog());

  frmAbout* second = launcher_->Show();
  QVERIFY(second);
  QVERIFY(QTest::qWaitForWindowActive(second));
  QCOMPARE(OpenDialogs(), QList<frmAbout*>{second});
  QCOMPARE(second->windowTitle(), U("Kanzaroのﾊﾞｰｼﾞｮﾝ情報"));
  QCOMPARE(second->lblVersion->text(), QStringLiteral("Ver. 1.1.0"));
  QCOMPARE(second->lblTitle->text(), QStringLiteral("Kanzaro"));
  QCOMPARE(QApplication::focusWidget(), second->cmdOK);
}

void tst_about_launcher::closingLeavesMainWindowAlone() {
  QTest::keyClicks(form_->Text1, QStringLiteral("12"));
  const QString caption = form_->Command3->text();
  frmAbout* dialog = launcher_->Show();
  QVERIFY(QTest::qWaitForWindowActive(dialog));

  QTest::keyClick(dialog, Qt::Key_Escape);
  QTRY_VERIFY(!launcher_->Dialog());
  QVERIFY(form_);
  QVERIFY(form_->isVisible());
  QCOMPARE(form_->Text1->text(), QStringLiteral("12"));
  QCOMPARE(form_->Command3->text(), caption);
  QVERIFY(prompter_.prompts.isEmpty());
}

void tst_about_launcher::programEnds_data() {
  QTest::addColumn<Last>("last");
  QTest::newRow("dialog closed after the main window") << Last::Dialog;
  QTest::newRow("main window closed after the dialog") << Last::MainWindow;
}

// Runs the real event loop: it returns when the application quits.
void tst_about_launcher::programEnds() {
  QFETCH(Last, last);
  testing::Click(form_->Command2);
  const QPointer<frmAbout> dialog = launcher_->Dialog();
  QVERIFY(QTest::qWaitForWindowExposed(dialog));

  QStringList events;
  const auto quitting =
      connect(qApp, &QGuiApplication::lastWindowClosed, this, [&events] { events << "quit"; });
  const auto close_main = [&] {
    events << "closing main window";
    form_->windowHandle()->close();  // the close box
  };
  const auto close_dialog = [&] {
    events << "closing dialog";
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
  };
  QTimer::singleShot(0, this, [&] {
    last == Last::Dialog ? close_main() : close_dialog();
    // The program must still be running for the second window to close.
    QTimer::singleShot(0, this, [&] {
      if (events.contains("quit")) return;
      last == Last::Dialog ? close_dialog() : close_main();
    });
  });
  // Only guards against a hang: a program that never ends fails here.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
  watchdog.start(10000);
  const int status = QCoreApplication::exec();
  disconnect(quitting);
  QCOMPARE(status, 0);
  const QStringList expected = last == Last::Dialog
                                   ? QStringList{"closing main window", "closing dialog", "quit"}
                                   : QStringList{"closing dialog", "closing main window", "quit"};
  QCOMPARE(events, expected);
  QTRY_VERIFY(dialog.isNull() && form_.isNull());
}

// A tool window while the main window is there; once that is gone, an
// ordinary one (a taskbar button, an Alt+Tab entry) in the same place, still
// open and still ending the program when it closes.
void tst_about_launcher::taskbarButtonOnceAlone() {
  const QPointer<frmAbout> dialog = launcher_->Show(form_);
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
  QCOMPARE(dialog->windowType(), Qt::Tool);
  QCOMPARE(launcher_->Show(form_), dialog.data());  // shown again: still one tool window
  QCOMPARE(dialog->windowType(), Qt::Tool);
  const QPoint where = dialog->pos();

  form_->close();
  QTRY_VERIFY(form_.isNull());
  QVERIFY(dialog);
  QCOMPARE(dialog->windowType(), Qt::Dialog);
  QVERIFY(dialog->isVisible());
  QCOMPARE(dialog->pos(), where);
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
  QCOMPARE(dialog->windowHandle()->type(), Qt::Dialog);
  const Qt::WindowFlags flags = dialog->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QCOMPARE(dialog->size(), QSize(397, 226));
  QVERIFY(dialog->testAttribute(Qt::WA_QuitOnClose));

  // The real event loop, which returns when the application quits.
  QTimer::singleShot(0, this, [&dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
  watchdog.start(10000);
  QCOMPARE(QCoreApplication::exec(), 0);
  QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(tst_about_launcher)
#include "tst_about_launcher.moc"
