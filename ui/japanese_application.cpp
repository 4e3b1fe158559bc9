// Qt's Japanese translation and the application-wide face.
#include "ui/japanese_application.h"

#include <QApplication>
#include <QString>
#include <QTranslator>

#include "ui/platform_texts.h"

namespace kanzaro {

QFont JapaneseFont() {
  QFont font;
  font.setFamilies(JapaneseFamilies());
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(9);
  return font;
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
