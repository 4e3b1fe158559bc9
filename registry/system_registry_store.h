// The registry store the program uses on the platform it was built for.
#pragma once

#include "registry/registry_store.h"

namespace kanzaro {

// The Windows registry on Windows; elsewhere the XDG registry file.
const RegistryStore& SystemRegistryStore();

}  // namespace kanzaro
