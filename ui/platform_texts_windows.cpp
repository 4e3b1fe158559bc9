// Windows: the faces Japanese Windows has, and Qt's texts shipped beside the program.
#include <QCoreApplication>

#include "ui/platform_texts.h"

namespace kanzaro {

QStringList JapaneseFamilies() {
  return {QStringLiteral("MS PGothic"), QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
          QStringLiteral("MS UI Gothic")};
}

QString QtTranslationsFolder() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

}  // namespace kanzaro
