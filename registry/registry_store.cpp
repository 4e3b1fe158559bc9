// The capacity rule shared by every registry store, and value helpers.
#include "registry/registry_store.h"

namespace kanzaro {

RegistryValue TextValue(std::string_view text) {
  RegistryValue value{kRegSz, std::vector<std::uint8_t>(text.begin(), text.end())};
  value.data.push_back(0);
  return value;
}

RegistryValue DwordValue(std::uint32_t number) {
  return {kRegDword,
          {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
           static_cast<std::uint8_t>(number >> 16), static_cast<std::uint8_t>(number >> 24)}};
}

std::optional<RegistryValue> RegistryStore::ReadValue(RegistryRoot root, std::string_view key_path,
                                                      std::string_view value_name) const {
  std::optional<RegistryValue> value = Lookup(root, key_path, value_name);
  // A value that does not fit the reader's buffer cannot be read at all.
  if (value && value->data.size() > kRegistryValueCapacity) return std::nullopt;
  return value;
}

}  // namespace kanzaro
