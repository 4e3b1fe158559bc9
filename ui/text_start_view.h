// Which part of a line edit's text is in view when the text is wider than the
// box. A line edit scrolls to keep its cursor in view, and setText and a
// paste leave the cursor at the end: a right-aligned number then shows its
// last digits and hides its sign and first digits.
#pragma once

#include <QObject>

class QEvent;
class QLineEdit;

namespace kanzaro {

// Whether the text is wider than the box can show at once.
bool TextOverflows(const QLineEdit& box);

// Scrolls `box` to the start of its text (the cursor to its first position).
// The whole text stays selectable, copyable and scrollable.
void ShowTextStart(QLineEdit& box);

// An event filter for a line edit: after a paste (the paste shortcut, the
// context menu, the middle button, a drop) that leaves more text than the box
// shows, the box shows the start of its text. A paste that fits leaves the
// cursor at the end, where typing goes on.
class PasteShowsStart final : public QObject {
 public:
  explicit PasteShowsStart(QLineEdit* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowStartIfPasted();

  QLineEdit* const box_;
  bool dispatching_ = false;
  bool edited_ = false;
};

}  // namespace kanzaro
