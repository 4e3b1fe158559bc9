// The in-memory registry store.
#include "registry/memory_registry_store.h"

#include <algorithm>

namespace kanzaro {
namespace {

std::string Folded(std::string_view text) {
  std::string folded(text);
  std::transform(folded.begin(), folded.end(), folded.begin(), [](char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return folded;
}

}  // namespace

void MemoryRegistryStore::SetValue(RegistryRoot root, std::string_view key_path,
                                   std::string_view value_name, RegistryValue value) {
  keys_[{root, Folded(key_path)}][Folded(value_name)] = std::move(value);
}

void MemoryRegistryStore::DeleteValue(RegistryRoot root, std::string_view key_path,
                                      std::string_view value_name) {
  const auto key = keys_.find({root, Folded(key_path)});
  if (key != keys_.end()) key->second.erase(Folded(value_name));
}

void MemoryRegistryStore::DeleteKey(RegistryRoot root, std::string_view key_path) {
  const std::string path = Folded(key_path);
  const std::string below = path + '\\';
  std::erase_if(keys_, [&](const auto& entry) {
    const auto& [entry_root, entry_path] = entry.first;
    return entry_root == root && (entry_path == path || entry_path.starts_with(below));
  });
}

std::size_t MemoryRegistryStore::ValueCount() const {
  std::size_t count = 0;
  for (const auto& [id, values] : keys_) count += values.size();
  return count;
}

std::optional<RegistryValue> MemoryRegistryStore::Lookup(RegistryRoot root,
                                                         std::string_view key_path,
                                                         std::string_view value_name) const {
  const auto key = keys_.find({root, Folded(key_path)});
  if (key == keys_.end()) return std::nullopt;
  const auto value = key->second.find(Folded(value_name));
  if (value == key->second.end()) return std::nullopt;
  return value->second;
}

}  // namespace kanzaro
