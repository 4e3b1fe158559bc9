// An ordinary file outside Windows: a file (or a link to one) whose name does
// not begin with ".".
#include <QFileInfo>

#include "ui/about/file_search.h"
#include "ui/about/windows_path.h"

namespace kanzaro {

bool SystemFileSearch::IsOrdinaryFile(const QString& full_path) {
  const QFileInfo file(LocalPathFromWindowsPath(full_path));
  return file.isFile() && !file.fileName().startsWith(u'.');
}

}  // namespace kanzaro
