// Looks at one path on the real file system.
#include "ui/about/file_search.h"

#include "ui/about/windows_path.h"

namespace kanzaro {

bool SystemFileSearch::FindsOrdinaryFile(const QString& path) const {
  // A relative path would find what lies where the program happens to run.
  return IsFullPath(path) && IsOrdinaryFile(path);
}

const FileSearch& DefaultFileSearch() {
  static const SystemFileSearch search;
  return search;
}

}  // namespace kanzaro
