// Loads the program's icon from the resources built into kanzaro_ui.
#include "ui/app_icon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

// Q_INIT_RESOURCE declares a function of the global namespace.
static void RegisterKanzaroResources() { Q_INIT_RESOURCE(kanzaro); }

namespace kanzaro {

QIcon AppIcon() {
  static const bool registered = (RegisterKanzaroResources(), true);
  static_cast<void>(registered);
  // Read as PNG outright. QIcon(path), or a reader left to detect the format,
  // loads every image-format plugin (SVG among them) at start-up, which costs
  // time and memory.
  QImageReader reader(QString::fromLatin1(kAppIconPath), "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace kanzaro
