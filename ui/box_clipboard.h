// An event filter for a line edit that takes texts of any length from the
// clipboard and gives them back whole.
//  - After a paste (the paste shortcut, the context menu, the middle button,
//    a drop) that leaves more text than the box shows, the box shows the
//    start of its text; a paste that fits leaves the cursor at its end,
//    where typing goes on.
//  - A pasted text longer than kLongTextLength goes in through SetBoxText,
//    never through the line edit's own paste (which lays it out whole and
//    keeps an undo step per character); such a paste cannot be undone.
//  - Copying a shortened text whole (all of it selected) copies the whole
//    text kept beside the box.
#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>

class QEvent;
class QLineEdit;
class QMenu;

namespace kanzaro {

class BoxClipboard final : public QObject {
 public:
  explicit BoxClipboard(QLineEdit* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FilterContextMenu(QEvent* event);
  // Puts `text` in place of the selection, or at the cursor.
  void PasteLong(const QString& text);
  bool CopyWhole();
  void TakeOverMenu(QMenu& menu);
  void ShowStartIfPasted();

  QLineEdit* const box_;
  bool dispatching_ = false;
  bool edited_ = false;
};

}  // namespace kanzaro
