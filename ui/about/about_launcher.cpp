// The single version-information dialog of the run.
#include "ui/about/about_launcher.h"

namespace kanzaro {

AboutLauncher::AboutLauncher(AboutSeams seams) : seams_(seams) {}

frmAbout* AboutLauncher::Show() {
  if (!dialog_) dialog_ = new frmAbout(seams_);  // deletes itself on close
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
  return dialog_;
}

frmAbout* AboutLauncher::Dialog() const { return dialog_; }

void ShowAboutDialog() {
  static AboutLauncher launcher;
  launcher.Show();
}

}  // namespace kanzaro
