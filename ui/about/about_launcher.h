// Opens the one version-information dialog; what the main window's version
// button is wired to.
#pragma once

#include <QPointer>

#include "ui/about/frm_about.h"

namespace kanzaro {

// Keeps at most one frmAbout: creates it when there is none (first use, or
// after the last one was closed), otherwise shows the open one again.
class AboutLauncher {
 public:
  explicit AboutLauncher(AboutSeams seams = DefaultAboutSeams());

  // Shows the dialog modeless and without owner, brings it to the front and
  // returns it at once. Once `main_window` (when given) is gone, the dialog
  // gets a taskbar button (frmAbout::ShowInTaskbar).
  frmAbout* Show(QWidget* main_window = nullptr);
  // The dialog while it is loaded, else null.
  frmAbout* Dialog() const;

 private:
  AboutSeams seams_;
  QPointer<frmAbout> dialog_;
};

// Shows the program's version-information dialog, with the real registry,
// file search, program start and message box, opened from `main_window`.
void ShowAboutDialog(QWidget* main_window);

}  // namespace kanzaro
