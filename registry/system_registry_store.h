// The registry store the program uses on the platform it was built for.
#pragma once

#include "registry/registry_store.h"

namespace kanzaro {

// The Windows registry on Windows (system_registry_store_windows.cpp);
// elsewhere the XDG registry file (system_registry_store_posix.cpp).
const RegistryStore& SystemRegistryStore();

}  // namespace kanzaro
