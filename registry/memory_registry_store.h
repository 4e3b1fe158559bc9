// A registry store held in memory: what the export-format file is read into,
// and what tests fill by hand.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "registry/registry_store.h"

namespace kanzaro {

// Key paths and value names compare without regard to ASCII case, as in the
// Windows registry.
class MemoryRegistryStore final : public RegistryStore {
 public:
  // Adds the value or replaces the one of the same name.
  void SetValue(RegistryRoot root, std::string_view key_path, std::string_view value_name,
                RegistryValue value);
  void DeleteValue(RegistryRoot root, std::string_view key_path, std::string_view value_name);
  // Deletes the key with all its values and all keys below it.
  void DeleteKey(RegistryRoot root, std::string_view key_path);

  // How many values the store holds.
  std::size_t ValueCount() const;

 private:
  std::optional<RegistryValue> Lookup(RegistryRoot root, std::string_view key_path,
                                      std::string_view value_name) const override;

  using Values = std::map<std::string, RegistryValue>;  // by folded value name
  using KeyId = std::pair<RegistryRoot, std::string>;   // root, folded key path
  std::map<KeyId, Values> keys_;
};

}  // namespace kanzaro
