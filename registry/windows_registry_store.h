// The Windows registry itself, read through advapi32.
#pragma once

#include <cstdint>
#include <functional>

#include "registry/registry_store.h"

namespace kanzaro {

class WindowsRegistryStore final : public RegistryStore {
 public:
  // Opens `path` below `parent` with the access mask `access`, as RegOpenKeyExA
  // does (HKEY handles as void*), returning its error code. Tests hand in one
  // that sees the mask, which Wine would grant whatever it asks for.
  using KeyOpener =
      std::function<long(void* parent, const char* path, std::uint32_t access, void** key)>;

  // Each key is opened for reading only (KEY_READ), never asking for write rights.
  WindowsRegistryStore();
  explicit WindowsRegistryStore(KeyOpener open_key);

 private:
  std::optional<RegistryValue> Lookup(RegistryRoot root, std::string_view key_path,
                                      std::string_view value_name) const override;

  KeyOpener open_key_;
};

}  // namespace kanzaro
