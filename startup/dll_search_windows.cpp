// The program's folder, System32 and folders added with AddDllDirectory.
#include <windows.h>

#include "startup/dll_search.h"

namespace kanzaro {

void RestrictDllSearch() { SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS); }

}  // namespace kanzaro
