// Looks at one path on the real file system.
#include "ui/about/file_search.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <QFileInfo>
#endif

#include "ui/about/windows_path.h"

namespace kanzaro {

bool SystemFileSearch::FindsOrdinaryFile(const QString& path) const {
  // A relative path would find what lies where the program happens to run.
  if (!IsFullPath(path)) return false;
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesW(reinterpret_cast<LPCWSTR>(path.utf16()));
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  constexpr DWORD kNotOrdinary =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  return (attributes & kNotOrdinary) == 0;
#else
  const QFileInfo file(LocalPathFromWindowsPath(path));
  return file.isFile() && !file.fileName().startsWith(u'.');
#endif
}

const FileSearch& DefaultFileSearch() {
  static const SystemFileSearch search;
  return search;
}

}  // namespace kanzaro
