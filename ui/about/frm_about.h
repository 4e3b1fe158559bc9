// frmAbout, the version-information dialog: title, version, credits, and the
// button that starts the system-information tool found in the registry.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "registry/registry_store.h"
#include "ui/about/file_search.h"
#include "ui/about/program_starter.h"
#include "ui/message_prompter.h"

class QCloseEvent;
class QLabel;
class QPushButton;

namespace kanzaro {

// What the dialog reaches the outside through.
struct AboutSeams {
  const RegistryStore& registry;
  const FileSearch& file_search;
  ProgramStarter& starter;
  MessagePrompter& prompter;
  // The system asks for high contrast (HighContrastRequested).
  bool high_contrast = false;
};

// The real registry, file system, program start and message box.
AboutSeams DefaultAboutSeams();

// What GetKeyValue made of one registry value.
enum class KeyValueResult {
  kNotFound,      // missing, unreadable or longer than kRegistryValueCapacity bytes
  kFound,         // read into KeyVal
  kUnterminated,  // its kRegistryValueCapacity bytes hold no NUL: not readable as text
};

// Modeless, without owner and without a taskbar button while the main window
// is there; it deletes itself when closed, so each showing after a close is a
// fresh load.
class frmAbout final : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(AboutSeams seams = DefaultAboutSeams());

  // The controls under their designer names, in tab order; the dialog owns
  // them. Line1 is the separator's pair of lines, index 0 the white one.
  QPushButton* const cmdOK;
  QLabel* const picIcon;
  QPushButton* const cmdSysInfo;
  QLabel* const lblDescription;
  QLabel* const lblDisclaimer;
  QLabel* const lblTitle;
  QLabel* const lblVersion;
  QLabel* const Label2;
  QLabel* const Label3;
  QLabel* const Label4;
  const std::array<QWidget*, 2> Line1;

  // Reads one value into KeyVal: a text (type 1) as it is up to its first NUL,
  // a 32-bit number (type 4) as "&h" and its bytes in hex, the last byte
  // first; any other type is found but leaves KeyVal unchanged. kNotFound
  // empties KeyVal; kUnterminated leaves it unchanged.
  KeyValueResult GetKeyValue(RegistryRoot KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                             QString& KeyVal) const;

 public slots:
  // Sets the caption, the version and the title from the application's title
  // and version. Runs when the dialog is created, before it is shown.
  void Form_Load();
  // Unloads the dialog; Enter, Escape and the close box do the same.
  void cmdOK_Click();
  void cmdSysInfo_Click();
  // Starts the system-information tool from the first registry location, or
  // from the folder in the second, or says that it is unavailable.
  void StartSysInfo();

  // Escape presses the cancel button, cmdOK.
  void reject() override;

  // Turns the tool window into an ordinary one, with a taskbar button and an
  // Alt+Tab entry, where it stays: for when it outlives the main window and
  // would otherwise be lost behind other programs' windows.
  void ShowInTaskbar();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A new face may need more room for the notice and the title.
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls();
  void GrowLabelsToTheirFonts();
  void BindEvents();

  AboutSeams seams_;
};

}  // namespace kanzaro
