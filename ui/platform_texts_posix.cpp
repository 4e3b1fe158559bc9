// Debian: its Japanese gothic faces, and Qt's texts where Qt keeps them.
#include <QLibraryInfo>

#include "ui/platform_texts.h"

namespace kanzaro {

// fonts-ipafont-gothic, fonts-noto-cjk, fonts-takao-gothic, fonts-vlgothic,
// fonts-ipaexfont-gothic. A missing family costs a fallback search at
// start-up, so the one dev.sh installs and the package recommends comes first.
QStringList JapaneseFamilies() {
  return {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
          QStringLiteral("TakaoPGothic"), QStringLiteral("VL PGothic"),
          QStringLiteral("IPAexGothic")};
}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

}  // namespace kanzaro
