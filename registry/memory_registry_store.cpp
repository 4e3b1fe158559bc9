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
  if (path.empty()) {
    // The root key itself: every key of the root lies below it.
    const auto first = keys_.lower_bound({root, ""});
    auto last = first;
    while (last != keys_.end() && last->first.first == root) ++last;
    keys_.erase(first, last);
    return;
  }
  keys_.erase({root, path});
  // The keys below `path` are those that begin with `path` and a backslash;
  // in the order of the map they lie together, before `path` followed by the
  // character after the backslash.
  keys_.erase(keys_.lower_bound({root, path + '\\'}), keys_.lower_bound({root, path + ']'}));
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
