// Texts of any length in a line edit. A QLineEdit lays out and measures its
// whole text on every change and every paint: a 10 MB text stalls the window
// for seconds and takes about 100 bytes a character. A long text is kept
// whole beside the box instead, which shows only its start.
#pragma once

#include <QString>

class QLineEdit;

namespace kanzaro {

// Longer texts are kept beside the box; the box shows the first
// kLongTextShown characters and "…" (U+2026), which no number holds, so the
// shortened text never reads or converts as a number.
inline constexpr qsizetype kLongTextLength = 100'000;
inline constexpr qsizetype kLongTextShown = 64;

// Puts `text` in `box`, shortened when it is long.
void SetBoxText(QLineEdit& box, const QString& text);

// The whole text of `box`: the one kept beside it while it shows it
// shortened, else its own. Any change to the shortened text (typing,
// deleting, a paste, setText) makes the box hold just what it shows.
QString BoxText(const QLineEdit& box);

// Whether `box` shows a long text shortened.
bool ShowsShortened(const QLineEdit& box);

}  // namespace kanzaro
