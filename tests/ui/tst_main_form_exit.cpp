// Leaving the program: the exit button and the close box unload the window,
// and the program ends when no window of it remains; the version button.
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "main_form_fixture.h"
#include "ui/main_form.h"

using namespace kanzaro;
using namespace kanzaro::testing;

namespace {

enum class Exit { ExitButton, CloseBox };

void Leave(main_form* form, Exit how) {
  if (how == Exit::ExitButton) {
    Click(form->Command1);
  } else {
    form->windowHandle()->close();  // what the title bar's close box does
  }
}

}  // namespace

Q_DECLARE_METATYPE(Exit)

class tst_main_form_exit : public MainFormTest {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void programEnds_data();
  void programEnds();
  void versionButton();
  void versionButtonWithoutDialog();
};

void tst_main_form_exit::init() { QVERIFY(SetUpForm()); }

void tst_main_form_exit::cleanup() { QVERIFY(TearDownForm()); }

void tst_main_form_exit::programEnds_data() {
  QTest::addColumn<Exit>("how");
  QTest::addColumn<bool>("dialog_open");

  QTest::newRow("exit button") << Exit::ExitButton << false;
  QTest::newRow("close box") << Exit::CloseBox << false;
  QTest::newRow("exit button, a dialog open") << Exit::ExitButton << true;
  QTest::newRow("close box, a dialog open") << Exit::CloseBox << true;
}

// Runs the real event loop: it returns when the application quits.
void tst_main_form_exit::programEnds() {
  QFETCH(Exit, how);
  QFETCH(bool, dialog_open);

  // Stands in for the version dialog: shown modeless, without an owner.
  std::unique_ptr<QDialog> dialog;
  if (dialog_open) {
    dialog = std::make_unique<QDialog>();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  }
  const QPointer<QWidget> control = form_->Text1;
  QStringList events;
  connect(form_, &QObject::destroyed, this, [&events] { events << "window destroyed"; });
  const auto quitting =
      connect(qApp, &QGuiApplication::lastWindowClosed, this, [&events] { events << "quit"; });

  QTimer::singleShot(0, this, [&] { Leave(form_, how); });
  // Once the window is gone, the open dialog is closed by its user.
  QTimer watcher;
  connect(&watcher, &QTimer::timeout, this, [&] {
    if (form_.isNull() && dialog && dialog->isVisible()) {
      events << "dialog closed";
      dialog->close();
    }
  });
  watcher.start(1);
  // Only guards against a hang: a program that never ends fails here.
  QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
  const int status = QCoreApplication::exec();
  watcher.stop();
  disconnect(quitting);

  QCOMPARE(status, 0);
  QTRY_VERIFY(form_.isNull());
  QVERIFY(control.isNull());  // unloaded with its controls
  if (dialog_open) {
    QCOMPARE(events, (QStringList{"window destroyed", "dialog closed", "quit"}));
  } else {
    QCOMPARE(events.count("quit"), 1);
    QVERIFY(events.contains("window destroyed"));
    QVERIFY(!events.contains("dialog closed"));
  }
  QVERIFY(prompter_.prompts.isEmpty());
}

void tst_main_form_exit::versionButton() {
  int opened = 0;
  form_->SetVersionDialogOpener([&opened] { ++opened; });
  Click(form_->Command2);
  QCOMPARE(opened, 1);
  Click(form_->Command2);
  QCOMPARE(opened, 2);  // the dialog's single instance is the opener's business
  QVERIFY(form_->isVisible());
}

void tst_main_form_exit::versionButtonWithoutDialog() {
  const QWidgetList before = QApplication::topLevelWidgets();
  Click(form_->Command2);
  QVERIFY(form_->isVisible());
  QCOMPARE(QApplication::topLevelWidgets().size(), before.size());
}

QTEST_MAIN(tst_main_form_exit)
#include "tst_main_form_exit.moc"
