// What makes the whole application Japanese: Qt's own texts (context menus,
// standard buttons) and one gothic face for every widget, message box and menu.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

namespace kanzaro {

// JapaneseFamilies() at 9 point, the size the layout in twips was made for,
// named by the one family of them this machine gives (see FamiliesToSet).
QFont JapaneseFont();

// The families a font is to name, of `best_first`, where `face_of(families)`
// is the family a font naming `families` is drawn in here: the family the
// whole list gives, alone, when it is one of them, else the whole list. The
// face is the same; but a font that names more than one family makes Qt
// search the platform's fallback faces for every script a text holds before
// it draws the text (a third of the window's first paint), where with one
// family it searches only for a character the face lacks.
QStringList FamiliesToSet(const QStringList& best_first,
                          const std::function<QString(const QStringList&)>& face_of);

// Needs a QApplication; call it before the first widget. Loads Qt's Japanese
// translation whatever the system's language is (without it Qt's texts stay
// English) and makes JapaneseFont() the font of every widget class, platform
// defaults for menus and message boxes included.
void MakeApplicationJapanese();

}  // namespace kanzaro
