// The seam through which windows show their modal messages, so tests can
// read each prompt and answer it without a blocking dialog.
#pragma once

#include <QString>

class QWidget;

namespace kanzaro {

class MessagePrompter {
 public:
  virtual ~MessagePrompter() = default;
  // Shows `prompt` modally (single OK button, no icon, the application title as
  // caption) and returns once the user has closed it.
  virtual void ShowMessage(QWidget* parent, const QString& prompt) = 0;
};

// The real one: a QMessageBox.
class MessageBoxPrompter final : public MessagePrompter {
 public:
  void ShowMessage(QWidget* parent, const QString& prompt) override;
};

// The prompter windows use unless handed another.
MessagePrompter& DefaultMessagePrompter();

}  // namespace kanzaro
