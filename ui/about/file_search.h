// The file-search seam: is there an ordinary file at a full path?
#pragma once

#include <QString>

namespace kanzaro {

class FileSearch {
 public:
  virtual ~FileSearch() = default;
  // True when an ordinary file is at `path`: not a folder, not hidden, and on
  // Windows not a system file. "\" separates folders on every platform. No
  // wildcards; a path that is not a full one (IsFullPath) finds nothing.
  virtual bool FindsOrdinaryFile(const QString& path) const = 0;
};

// The search on the real file system. Hidden means the hidden attribute on
// Windows and a name beginning with "." elsewhere.
class SystemFileSearch final : public FileSearch {
 public:
  bool FindsOrdinaryFile(const QString& path) const override;

 private:
  // The platform's look at a full path: file_search_posix.cpp or
  // file_search_windows.cpp.
  static bool IsOrdinaryFile(const QString& full_path);
};

// The search the dialog uses unless handed another.
const FileSearch& DefaultFileSearch();

}  // namespace kanzaro
