// The main window: category and unit lists, input and result boxes, and the
// convert, version and exit buttons, with the handlers bound to them.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

#include "ui/message_prompter.h"
#include "window_texts/main_form_controls.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kanzaro {

// A QDialog for its default-button handling. There is one instance for the
// whole run; create it with new: closing it destroys it (WA_DeleteOnClose).
class main_form : public QDialog {
  Q_OBJECT

 public:
  explicit main_form(MessagePrompter& prompter = DefaultMessagePrompter(),
                     QWidget* parent = nullptr);

  // Run by Command2_Click; with none set the button does nothing.
  void SetVersionDialogOpener(std::function<void()> opener);

  // Sets Command3's caption together with the name a screen reader speaks.
  void SetConvertCaption(const QString& caption);

  MessagePrompter& Prompter() const { return prompter_; }

  // The controls under their designer names; the window owns them.
  QComboBox* const Combo1;
  QLineEdit* const Text1;
  QComboBox* const Combo2;
  QComboBox* const Combo3;
  QPushButton* const Command3;
  QPushButton* const Command1;
  QPushButton* const Command2;
  QLineEdit* const Text2;
  QLabel* const Label1;
  QLabel* const Label2;
  QLabel* const Label3;
  QLabel* const Label4;
  QLabel* const Label5;

 public slots:
  // Bound to the user's own actions only. Public so that a test can also run
  // them in states no user can reach (Combo1 without a selection, say).
  void Form_Load();
  void Combo1_Click();
  void Text1_Click();
  void Combo2_Click();
  void Combo3_Click();
  void Command3_Click();
  void Command2_Click();
  void Command1_Click();

 public:
  // Judges one typed character; leaving 0 in `keyascii` discards it.
  void text1_keypress(std::int16_t& keyascii);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BindEvents();

  MessagePrompter& prompter_;
  std::function<void()> version_dialog_opener_;
};

}  // namespace kanzaro
