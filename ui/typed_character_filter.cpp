// Character-by-character judging of key presses and input-method commits.
#include "ui/typed_character_filter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <utility>

namespace kanzaro {
namespace {

// Shortcuts whose key events may carry a control character as text (Ctrl+V
// is 0x16 on X11); they must reach the line edit unjudged.
constexpr QKeySequence::StandardKey kEditingShortcuts[] = {
    QKeySequence::Paste,
    QKeySequence::Copy,
    QKeySequence::Cut,
    QKeySequence::SelectAll,
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
};

bool IsEditingShortcut(const QKeyEvent& event) {
  for (const auto shortcut : kEditingShortcuts) {
    if (event.matches(shortcut)) return true;
  }
  return false;
}

// Keys that carry a control character as text but are not typed characters.
bool IsNonCharacterKey(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
      return true;
    default:
      return false;
  }
}

// Ctrl+E, Ctrl+U and other line-editing keys of the platform arrive with a
// control character as text. The line edit never inserts such a character,
// so it can have the key; backspace is a typed character and is judged.
bool IsControlOnly(const QString& text) {
  constexpr char16_t kBackspace = u'\b';
  constexpr char16_t kFirstPrintable = u' ';
  constexpr char16_t kDelete = u'\x7F';
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == kBackspace || (u >= kFirstPrintable && u != kDelete)) return false;
  }
  return true;
}

}  // namespace

TypedCharacterFilter::TypedCharacterFilter(Judge judge, QObject* parent)
    : QObject(parent), judge_(std::move(judge)) {}

bool TypedCharacterFilter::eventFilter(QObject* watched, QEvent* event) {
  if (forwarding_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      return FilterKey(watched, static_cast<const QKeyEvent&>(*event));
    case QEvent::InputMethod:
      return FilterInputMethod(watched, static_cast<const QInputMethodEvent&>(*event));
    default:
      return false;
  }
}

bool TypedCharacterFilter::FilterKey(QObject* watched, const QKeyEvent& event) {
  if (IsEditingShortcut(event) || IsNonCharacterKey(event.key())) return false;
  const QString text = event.text();
  if (text.isEmpty()) return false;  // arrows, Home, End and the like
  if (IsControlOnly(text)) return false;
  const QString kept = Kept(text);
  if (kept == text) return false;
  if (!kept.isEmpty()) {
    QKeyEvent partial(QEvent::KeyPress, Qt::Key_unknown, event.modifiers(), kept,
                      event.isAutoRepeat(), static_cast<quint16>(kept.size()));
    Forward(watched, partial);
  }
  return true;
}

bool TypedCharacterFilter::FilterInputMethod(QObject* watched, const QInputMethodEvent& event) {
  const QString commit = event.commitString();
  if (commit.isEmpty()) return false;  // composing only: nothing typed yet
  const QString kept = Kept(commit);
  if (kept == commit) return false;
  QInputMethodEvent filtered(event.preeditString(), event.attributes());
  filtered.setCommitString(kept, event.replacementStart(), event.replacementLength());
  Forward(watched, filtered);
  return true;
}

QString TypedCharacterFilter::Kept(const QString& text) const {
  QString kept;
  for (const char32_t c : text.toUcs4()) {
    if (judge_(c)) kept += QString::fromUcs4(&c, 1);
  }
  return kept;
}

void TypedCharacterFilter::Forward(QObject* watched, QEvent& event) {
  forwarding_ = true;
  QCoreApplication::sendEvent(watched, &event);
  forwarding_ = false;
}

}  // namespace kanzaro
