// The version dialog as Windows itself sees it: a tool window (no taskbar
// button, no Alt+Tab entry) beside the main window, an ordinary unowned one
// once the main window is gone. tst_about_launcher checks the same through
// Qt's window types on every platform.
#include <windows.h>

#include <QPointer>
#include <QTest>
#include <QWindow>
#include <memory>

#include "about_fakes.h"
#include "main_form_fixture.h"
#include "ui/about/about_launcher.h"
#include "ui/about/frm_about.h"

using namespace kanzaro;

namespace {

// What Windows puts on the taskbar: an unowned window that is no tool window.
bool HasTaskbarButton(QWidget* window) {
  const auto handle = reinterpret_cast<HWND>(window->winId());
  const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
  return IsWindowVisible(handle) && !(style & WS_EX_TOOLWINDOW) &&
         GetWindow(handle, GW_OWNER) == nullptr;
}

}  // namespace

class tst_about_taskbar : public testing::MainFormTest {
  Q_OBJECT

 private slots:
  void taskbarButtonOnceAlone();
};

void tst_about_taskbar::taskbarButtonOnceAlone() {
  about_testing::FakeSeams fakes;
  AboutLauncher launcher(fakes.Seams());
  QVERIFY(SetUpForm());
  QVERIFY(HasTaskbarButton(form_));
  const QPointer<frmAbout> dialog = launcher.Show(form_);
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
  QVERIFY(!HasTaskbarButton(dialog));

  form_->close();
  QTRY_VERIFY(form_.isNull());
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
  QTRY_VERIFY(HasTaskbarButton(dialog));
  delete dialog;
}

QTEST_MAIN(tst_about_taskbar)
#include "tst_about_taskbar.moc"
