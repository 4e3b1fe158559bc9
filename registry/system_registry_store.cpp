// Picks the platform's registry store.
#include "registry/system_registry_store.h"

#ifdef _WIN32
#include "registry/windows_registry_store.h"
#else
#include "registry/xdg_registry_file_store.h"
#endif

namespace kanzaro {

// Hands out one shared store, built on the first call and kept as a function-local static, by
// const reference.
const RegistryStore& SystemRegistryStore() {
#ifdef _WIN32
  static const WindowsRegistryStore store;
#else
  static const XdgRegistryFileStore store;
#endif
  return store;
}

}  // namespace kanzaro
