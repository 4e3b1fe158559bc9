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

bool IsFullPath(const QString& path) {
  const QString local = LocalPathFromWindowsPath(path);
#ifdef _WIN32
  // The size test comes first, so an empty or short path gives false instead of an out-of-range
  // index.
  const auto separator = [&local](qsizetype i) {
    return local.size() > i && (local[i] == u'\\' || local[i] == u'/');
  };
  // "C:\" has only 3 characters and fails; isLetter() also accepts letters beyond ASCII, hence the
  // 0x80 bound.
  const bool drive = local.size() > 3 && local[0].isLetter() && local[0].unicode() < 0x80 &&
                     local[1] == u':' && separator(2);
  const bool unc = separator(0) && separator(1) && local.size() > 2;
  return drive || unc;
#else
  // "\opt\x" passes as "/opt/x"; the root alone fails.
  return local.size() > 1 && local.startsWith(u'/');
#endif
}

}  // namespace kanzaro
