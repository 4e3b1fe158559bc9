// An ordinary file on Windows: by its attributes, neither a folder nor hidden
// nor a system file.
#include <windows.h>

#include "ui/about/file_search.h"

namespace kanzaro {

bool SystemFileSearch::IsOrdinaryFile(const QString& full_path) {
  const DWORD attributes = GetFileAttributesW(reinterpret_cast<LPCWSTR>(full_path.utf16()));
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  constexpr DWORD kNotOrdinary =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  return (attributes & kNotOrdinary) == 0;
}

}  // namespace kanzaro
