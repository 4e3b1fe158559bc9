// Windows: the faces Japanese Windows has, and Qt's texts shipped beside the program.
#include <QCoreApplication>

#include "ui/platform_texts.h"

namespace kanzaro {

// Every Japanese Windows has MS PGothic and every Windows 10 Yu Gothic UI. The
// last one is for Wine on Linux, which has none of them but takes the
// system's faces: IPAPGothic is metric-compatible with MS PGothic.
QStringList JapaneseFamilies() {
  return {QStringLiteral("MS PGothic"), QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
          QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic")};
}

QString QtTranslationsFolder() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

}  // namespace kanzaro
