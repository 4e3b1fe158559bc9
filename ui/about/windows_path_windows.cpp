// Registry paths on Windows: taken as they are; a full path names a drive or
// a server.
#include "ui/about/windows_path.h"

namespace kanzaro {
namespace {

bool IsDriveLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

}  // namespace

QString LocalPathFromWindowsPath(const QString& path) { return path; }

bool IsFullPath(const QString& path) {
  const auto separator = [&path](qsizetype i) {
    return path.size() > i && (path[i] == u'\\' || path[i] == u'/');
  };
  const bool drive = path.size() > 3 && IsDriveLetter(path[0]) && path[1] == u':' && separator(2);
  const bool unc = separator(0) && separator(1) && path.size() > 2;
  return drive || unc;
}

}  // namespace kanzaro
