// The registry outside Windows: a read-only export-format file,
// kanzaro/registry.reg in the system configuration directories of XDG.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "registry/registry_store.h"

namespace kanzaro {

// The directories named by a $XDG_CONFIG_DIRS value, most important first;
// relative entries are ignored, and null or nothing usable gives /etc/xdg.
std::vector<std::filesystem::path> XdgConfigDirs(const char* env_value);

// The most a registry file may hold. An export of a few keys is a few
// kilobytes; a larger file is passed over like an unreadable one.
inline constexpr std::size_t kRegistryFileCap = std::size_t{1} << 20;

// On every lookup reads the first kanzaro/registry.reg of the directories
// that can be read, so an edited file counts at once. A file that is not
// regular, would block, or holds more than kRegistryFileCap bytes cannot be
// read. No such file, or one that is not a registry export, is an empty
// registry. Never writes.
class XdgRegistryFileStore final : public RegistryStore {
 public:
  // Searches the directories of $XDG_CONFIG_DIRS as it is at each lookup.
  XdgRegistryFileStore() = default;
  // Searches `config_dirs`.
  explicit XdgRegistryFileStore(std::vector<std::filesystem::path> config_dirs);

 private:
  std::optional<RegistryValue> Lookup(RegistryRoot root, std::string_view key_path,
                                      std::string_view value_name) const override;

  std::optional<std::vector<std::filesystem::path>> config_dirs_;
};

}  // namespace kanzaro
