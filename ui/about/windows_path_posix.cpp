// Registry paths outside Windows: "\" is a directory separator, and a full
// path starts at the root.
#include "ui/about/windows_path.h"

namespace kanzaro {

QString LocalPathFromWindowsPath(const QString& path) {
  QString local = path;
  local.replace(u'\\', u'/');
  return local;
}

bool IsFullPath(const QString& path) {
  const QString local = LocalPathFromWindowsPath(path);
  return local.size() > 1 && local.startsWith(u'/');
}

}  // namespace kanzaro
