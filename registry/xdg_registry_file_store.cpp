// Finds, reads and parses the registry file on each lookup.
#include "registry/xdg_registry_file_store.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "registry/bounded_file_read.h"
#include "registry/memory_registry_store.h"
#include "registry/registry_export_reader.h"

namespace kanzaro {
namespace {

// Made where it is used, not when the program loads: a path built at load
// would run the C++ library's path code in every start of the window.
std::filesystem::path RegistryFile() { return std::filesystem::path("kanzaro") / "registry.reg"; }

}  // namespace

std::vector<std::filesystem::path> XdgConfigDirs(const char* env_value) {
  std::vector<std::filesystem::path> dirs;
  std::string_view list = env_value ? env_value : "";
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::filesystem::path dir(list.substr(0, colon));
    if (dir.is_absolute()) dirs.push_back(dir);
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  if (dirs.empty()) dirs.emplace_back("/etc/xdg");
  return dirs;
}

XdgRegistryFileStore::XdgRegistryFileStore(std::vector<std::filesystem::path> config_dirs)
    : config_dirs_(std::move(config_dirs)) {}

std::optional<RegistryValue> XdgRegistryFileStore::Lookup(RegistryRoot root,
                                                          std::string_view key_path,
                                                          std::string_view value_name) const {
  const std::vector<std::filesystem::path> dirs =
      config_dirs_ ? *config_dirs_ : XdgConfigDirs(std::getenv("XDG_CONFIG_DIRS"));
  for (const std::filesystem::path& dir : dirs) {
    const std::optional<std::string> bytes =
        ReadRegularFileAtMost(dir / RegistryFile(), kRegistryFileCap);
    if (!bytes) continue;
    MemoryRegistryStore registry;
    ReadRegistryExport(*bytes, registry);
    return registry.ReadValue(root, key_path, value_name);
  }
  return std::nullopt;
}

}  // namespace kanzaro
