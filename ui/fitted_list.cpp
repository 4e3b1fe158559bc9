#include "ui/fitted_list.h"

#include <QAbstractItemView>
#include <algorithm>

namespace kanzaro {

FittedList::FittedList(QWidget* parent) : QComboBox(parent) { setEditable(false); }

// Every entry at once, each at its full width, whatever the style would show
// by default (ten entries on Windows, with a scroll bar that cuts the longest).
void FittedList::showPopup() {
  setMaxVisibleItems(std::max(count(), 1));
  QAbstractItemView* open_list = view();
  open_list->setMinimumWidth(open_list->sizeHintForColumn(modelColumn()) +
                             2 * open_list->frameWidth());
  QComboBox::showPopup();
}

}  // namespace kanzaro
