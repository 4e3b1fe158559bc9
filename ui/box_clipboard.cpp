// Pastes and copies of long texts, and the view after a paste.
#include "ui/box_clipboard.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "ui/long_text.h"
#include "ui/text_start_view.h"

namespace kanzaro {
namespace {

bool IsKey(const QEvent& event, QKeySequence::StandardKey key) {
  return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).matches(key);
}

// The text a paste event brings, and whether the event is a paste at all.
bool PastedText(const QEvent& event, QString& text) {
  QClipboard* const clipboard = QGuiApplication::clipboard();
  if (IsKey(event, QKeySequence::Paste)) {
    text = clipboard->text();
    return true;
  }
  if (event.type() == QEvent::MouseButtonRelease &&
      static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton) {
    // The X11 selection, where there is one.
    if (clipboard->supportsSelection()) text = clipboard->text(QClipboard::Selection);
    return true;
  }
  if (event.type() == QEvent::Drop) {
    const QMimeData* data = static_cast<const QDropEvent&>(event).mimeData();
    if (data && data->hasText()) text = data->text();
    return true;
  }
  return false;
}

// An entry of the line edit's own context menu, known by the shortcut its
// text names (the texts themselves are translated).
QAction* MenuEntry(const QMenu& menu, QKeySequence::StandardKey key) {
  const QString shortcut = u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
  for (QAction* action : menu.actions()) {
    if (action->text().endsWith(shortcut)) return action;
  }
  return nullptr;
}

}  // namespace

BoxClipboard::BoxClipboard(QLineEdit* box) : QObject(box), box_(box) {
  connect(box, &QLineEdit::textEdited, this, [this] { edited_ = true; });
}

bool BoxClipboard::eventFilter(QObject* watched, QEvent* event) {
  if (dispatching_ || watched != box_) return false;
  if (event->type() == QEvent::ContextMenu) return FilterContextMenu(event);
  if (IsKey(*event, QKeySequence::Copy)) return CopyWhole();
  QString pasted;
  if (!PastedText(*event, pasted)) return false;
  if (pasted.size() > kLongTextLength && !box_->isReadOnly()) {
    if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      box_->setCursorPosition(box_->cursorPositionAt(drop->position().toPoint()));
      drop->acceptProposedAction();
    }
    PasteLong(pasted);
    return true;
  }
  // The box handles the event first; what it did decides the view after it.
  edited_ = false;
  dispatching_ = true;
  QCoreApplication::sendEvent(box_, event);
  dispatching_ = false;
  ShowStartIfPasted();
  return true;
}

bool BoxClipboard::FilterContextMenu(QEvent* event) {
  dispatching_ = true;
  QCoreApplication::sendEvent(box_, event);
  dispatching_ = false;
  // The menu stays open after the event, and its entries act when chosen.
  for (auto* menu : box_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) TakeOverMenu(*menu);
  return true;
}

void BoxClipboard::TakeOverMenu(QMenu& menu) {
  if (menu.property("kanzaroTakenOver").toBool()) return;
  menu.setProperty("kanzaroTakenOver", true);
  if (QAction* paste = MenuEntry(menu, QKeySequence::Paste)) {
    const QString pasted = QGuiApplication::clipboard()->text();
    if (pasted.size() > kLongTextLength) {
      disconnect(paste, nullptr, box_, nullptr);
      connect(paste, &QAction::triggered, this, [this, pasted] { PasteLong(pasted); });
    }
  }
  if (QAction* copy = MenuEntry(menu, QKeySequence::Copy); copy && ShowsShortened(*box_)) {
    disconnect(copy, nullptr, box_, nullptr);
    connect(copy, &QAction::triggered, this, [this] {
      if (!CopyWhole()) box_->copy();
    });
  }
  // The menu's triggered signal comes before the entry's own action.
  edited_ = false;
  connect(&menu, &QMenu::triggered, this, &BoxClipboard::ShowStartIfPasted, Qt::QueuedConnection);
}

void BoxClipboard::PasteLong(const QString& text) {
  const QString now = box_->text();
  qsizetype from = box_->cursorPosition();
  qsizetype to = from;
  if (box_->hasSelectedText()) {
    from = box_->selectionStart();
    to = from + box_->selectedText().size();
  }
  // In place of all there is (the usual case), the box shares the
  // clipboard's text instead of copying it.
  SetBoxText(*box_, from == 0 && to == now.size() ? text : now.left(from) + text + now.mid(to));
  ShowTextStart(*box_);
}

bool BoxClipboard::CopyWhole() {
  if (!ShowsShortened(*box_) || box_->selectedText() != box_->text()) return false;
  QGuiApplication::clipboard()->setText(BoxText(*box_));
  return true;
}

void BoxClipboard::ShowStartIfPasted() {
  if (edited_ && TextOverflows(*box_)) ShowTextStart(*box_);
  edited_ = false;
}

}  // namespace kanzaro
