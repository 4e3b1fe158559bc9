// Separator conversion for registry paths.
#include "ui/about/windows_path.h"

namespace kanzaro {

QString LocalPathFromWindowsPath(const QString& path) {
#ifdef _WIN32
  return path;
#else
  QString local = path;
  local.replace(u'\\', u'/');
  return local;
#endif
}

}  // namespace kanzaro
