// What makes the whole application Japanese: Qt's own texts (context menus,
// standard buttons) and one gothic face for every widget, message box and menu.
#pragma once

#include <QFont>

namespace kanzaro {

// JapaneseFamilies() at 9 point, the size the layout in twips was made for.
QFont JapaneseFont();

// Needs a QApplication; call it before the first widget. Loads Qt's Japanese
// translation whatever the system's language is (without it Qt's texts stay
// English) and makes JapaneseFont() the font of every widget class, platform
// defaults for menus and message boxes included.
void MakeApplicationJapanese();

}  // namespace kanzaro
