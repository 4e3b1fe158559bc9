// The single version-information dialog of the run.
#include "ui/about/about_launcher.h"

namespace kanzaro {

AboutLauncher::AboutLauncher(AboutSeams seams) : seams_(seams) {}

frmAbout* AboutLauncher::Show(QWidget* main_window) {
  // The QPointer turns null once the dialog is destroyed, so the next call creates a new one.
  if (!dialog_) dialog_ = new frmAbout(seams_);  // deletes itself on close
  if (main_window) {
    // Repeated calls with the same window and open dialog add no second connection.
    QObject::connect(main_window, &QObject::destroyed, dialog_, &frmAbout::ShowInTaskbar,
                     Qt::UniqueConnection);
  }
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
  return dialog_;
}

frmAbout* AboutLauncher::Dialog() const { return dialog_; }

void ShowAboutDialog(QWidget* main_window) {
  // Static, so a later call finds the dialog an earlier one opened.
  static AboutLauncher launcher;
  launcher.Show(main_window);
}

}  // namespace kanzaro
