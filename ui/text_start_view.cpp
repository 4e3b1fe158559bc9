// The start of a long text in view.
#include "ui/text_start_view.h"

#include <QFontMetrics>
#include <QLineEdit>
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

}  // namespace kanzaro
