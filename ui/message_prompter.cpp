// A modal message box with the prompt, one OK button, no icon and the title.
#include "ui/message_prompter.h"

#include <QMessageBox>

#include "kanzaro/app_info.h"

namespace kanzaro {

void MessageBoxPrompter::ShowMessage(QWidget* parent, const QString& prompt) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kAppTitle), prompt, QMessageBox::Ok,
                  parent);
  box.exec();
}

MessagePrompter& DefaultMessagePrompter() {
  static MessageBoxPrompter prompter;
  return prompter;
}

}  // namespace kanzaro
