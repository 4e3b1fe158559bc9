// On Windows the registry itself.
#include "registry/system_registry_store.h"
#include "registry/windows_registry_store.h"

namespace kanzaro {

const RegistryStore& SystemRegistryStore() {
  static const WindowsRegistryStore store;
  return store;
}

}  // namespace kanzaro
