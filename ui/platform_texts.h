// Where this platform's Japanese faces and Qt's own Japanese texts come from;
// platform_texts_windows.cpp and platform_texts_posix.cpp, picked by CMake.
#pragma once

#include <QString>
#include <QStringList>

namespace kanzaro {

// The gothic faces every text of the program is set in, best first. Windows:
// MS PGothic, the face the layout in twips was made for, then the UI gothics
// of later Windows versions (and, for Wine, IPAPGothic). Elsewhere: the
// Japanese gothics Debian ships, IPAPGothic (metric-compatible with MS
// PGothic) first.
QStringList JapaneseFamilies();

// The folder that holds qtbase_ja.qm: Qt's translations folder on Debian
// (qt6-translations-l10n), "translations" beside the program on Windows.
QString QtTranslationsFolder();

}  // namespace kanzaro
