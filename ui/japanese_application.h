// What makes the whole application Japanese: Qt's own texts (context menus,
// standard buttons) and one gothic face for every widget, message box and menu.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace kanzaro {

// JapaneseFamilies() at 9 point, the size the layout in twips was made for,
// named by the one family of them this machine gives (see FamiliesToSet).
QFont JapaneseFont();

// The families a font is to name, given `best_first` and `resolved`, the
// family a font naming all of them gets here: that one family alone when it
// is one of them, else the whole list. The face is the same; but as soon as a
// font names more than one family, Qt searches the platform's fallback faces
// for every script a text holds before it draws the text (a third of the
// window's first paint), where with one family it searches only when the face
// lacks a character.
QStringList FamiliesToSet(const QStringList& best_first, const QString& resolved);

// Needs a QApplication; call it before the first widget. Loads Qt's Japanese
// translation whatever the system's language is (without it Qt's texts stay
// English) and makes JapaneseFont() the font of every widget class, platform
// defaults for menus and message boxes included.
void MakeApplicationJapanese();

}  // namespace kanzaro
