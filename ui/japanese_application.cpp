// Qt's Japanese translation and the application-wide face.
#include "ui/japanese_application.h"

#include <QApplication>
#include <QFontInfo>
#include <QTranslator>

#include "ui/platform_texts.h"

namespace kanzaro {

QStringList FamiliesToSet(const QStringList& best_first, const QString& resolved) {
  for (const QString& family : best_first) {
    if (family.compare(resolved, Qt::CaseInsensitive) == 0) return {family};
  }
  return best_first;
}

namespace {

QFont NinePointGothic(const QStringList& families) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(9);
  return font;
}

}  // namespace

QFont JapaneseFont() {
  // The faces a machine has do not change while the program runs.
  static const QStringList families = [] {
    const QStringList best_first = JapaneseFamilies();
    return FamiliesToSet(best_first, QFontInfo(NinePointGothic(best_first)).family());
  }();
  return NinePointGothic(families);
}

void MakeApplicationJapanese() {
  // Owned by the application, so it lives exactly as long as the texts it gives.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_ja"), QtTranslationsFolder())) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
  // Without a class name this also drops the platform's fonts for menus,
  // message boxes and tooltips, so that they too take this one.
  QApplication::setFont(JapaneseFont());
}

}  // namespace kanzaro
