// The start of a long text in view.
#include "ui/text_start_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kanzaro {
namespace {

// QLineEdit's own gap between its contents rectangle and its text.
constexpr int kLineEditTextMargin = 2;

// The width the line edit lays its text out in, as its paint event finds it.
int TextWidth(const QLineEdit& box) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.rect = box.contentsRect();
  option.lineWidth =
      box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  if (box.isReadOnly()) option.state |= QStyle::State_ReadOnly;
  const QRect contents = box.style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                             .marginsRemoved(box.textMargins());
  return contents.width() - 2 * kLineEditTextMargin;
}

bool IsPaste(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
      return static_cast<const QKeyEvent&>(event).matches(QKeySequence::Paste);
    case QEvent::MouseButtonRelease:
      // The X11 selection, pasted by the middle button.
      return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton;
    case QEvent::Drop:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool TextOverflows(const QLineEdit& box) {
  const QString text = box.text();
  const int width = TextWidth(box);
  // Every character is at least a pixel wide: a text longer than the box is
  // wide overflows without being measured, however long it is.
  if (text.size() > width) return true;
  return box.fontMetrics().horizontalAdvance(text) + 1 > width;
}

void ShowTextStart(QLineEdit& box) { box.setCursorPosition(0); }

PasteShowsStart::PasteShowsStart(QLineEdit* box) : QObject(box), box_(box) {
  connect(box, &QLineEdit::textEdited, this, [this] { edited_ = true; });
}

bool PasteShowsStart::eventFilter(QObject* watched, QEvent* event) {
  if (dispatching_ || watched != box_ || !IsPaste(*event)) return false;
  // The box handles the event first; what it did decides the view after it.
  edited_ = false;
  dispatching_ = true;
  QCoreApplication::sendEvent(box_, event);
  dispatching_ = false;
  if (event->type() == QEvent::ContextMenu) {
    // The menu stays open after the event; its Paste runs when chosen, and
    // its triggered signal comes before the entry's own action.
    for (auto* menu : box_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
      connect(menu, &QMenu::triggered, this, &PasteShowsStart::ShowStartIfPasted,
              Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
    return true;
  }
  ShowStartIfPasted();
  return true;
}

void PasteShowsStart::ShowStartIfPasted() {
  if (edited_ && TextOverflows(*box_)) ShowTextStart(*box_);
  edited_ = false;
}

}  // namespace kanzaro
