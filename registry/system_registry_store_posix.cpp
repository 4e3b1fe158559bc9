// Outside Windows the registry's values come from the XDG registry file.
#include "registry/system_registry_store.h"
#include "registry/xdg_registry_file_store.h"

namespace kanzaro {

const RegistryStore& SystemRegistryStore() {
  static const XdgRegistryFileStore store;
  return store;
}

}  // namespace kanzaro
