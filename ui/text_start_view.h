// Which part of a line edit's text is in view when the text is wider than the
// box. A line edit scrolls to keep its cursor in view, and setText and a
// paste leave the cursor at the end: a right-aligned number then shows its
// last digits and hides its sign and first digits.
#pragma once

class QLineEdit;

namespace kanzaro {

// Whether the text is wider than the box can show at once.
bool TextOverflows(const QLineEdit& box);

// Scrolls `box` to the start of its text (the cursor to its first position).
// The whole text stays selectable, copyable and scrollable.
void ShowTextStart(QLineEdit& box);

}  // namespace kanzaro
