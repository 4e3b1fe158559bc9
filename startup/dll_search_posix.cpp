// The dynamic loader reads no DLL search order of the Windows kind.
#include "startup/dll_search.h"

namespace kanzaro {

void RestrictDllSearch() {}

}  // namespace kanzaro
