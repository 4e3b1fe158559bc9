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
  // Deletes the key with all its values and all keys below it; the empty
  // path is the root key, and deleting it empties the root. Costs the keys
  // removed and a logarithm of the rest.
  void DeleteKey(RegistryRoot root, std::string_view key_path);

  // How many values the store holds.
  std::size_t ValueCount() const;

 private:
  std::optional<RegistryValue> Lookup(RegistryRoot root, std::string_view key_path,
                                      std::string_view value_name) const override;

  using Values = std::map<std::string, RegistryValue>;  // by folded value name
  using KeyId = std::pair<RegistryRoot, std::string>;   // root, folded key path
  // Ordered, so that the keys below a key lie side by side.
  std::map<KeyId, Values> keys_;
};

}  // namespace kanzaro
