// Qt's Japanese translation and the application-wide face.
#include "ui/japanese_application.h"

#include <QApplication>
#include <QFontInfo>
#include <QTranslator>

#include "ui/platform_texts.h"

namespace kanzaro {

namespace {

bool SameFamily(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

QFont NinePointGothic(const QStringList& families) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(9);
  return font;
}

}  // namespace

QStringList FamiliesToSet(const QStringList& best_first,
                          const std::function<QString(const QStringList&)>& face_of) {
  if (best_first.isEmpty()) return best_first;
  // Where the first family is here, the list gives it; asked for alone it
  // costs no search of fallback faces, and its face is the one then used.
  const QString& first = best_first.front();
  if (SameFamily(face_of({first}), first)) return {first};
  const QString face = face_of(best_first);
  for (const QString& family : best_first) {
    if (SameFamily(family, face)) return {family};
  }
  return best_first;
}

QFont JapaneseFont() {
  // The faces a machine has do not change while the program runs.
  static const QStringList families = FamiliesToSet(
      JapaneseFamilies(),
      [](const QStringList& families) { return QFontInfo(NinePointGothic(families)).family(); });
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
