// The Windows registry itself, read through advapi32.
#pragma once

#include "registry/registry_store.h"

namespace kanzaro {

// Opens each key for reading only (KEY_READ), never asking for write rights.
class WindowsRegistryStore final : public RegistryStore {
 private:
  std::optional<RegistryValue> Lookup(RegistryRoot root, std::string_view key_path,
                                      std::string_view value_name) const override;
};

}  // namespace kanzaro
