// A drop-down list of list style (the user can only choose an entry) whose
// open list shows every entry at once, each as wide as its text.
#pragma once

#include <QComboBox>

namespace kanzaro {

class FittedList final : public QComboBox {
 public:
  explicit FittedList(QWidget* parent);

  // Sizes the open list to the entries it has now, then opens it. The open
  // list (a view in a frame, made by the first call of view()) is made here,
  // not with the window: the window starts without its memory and its code.
  void showPopup() override;
};

}  // namespace kanzaro
