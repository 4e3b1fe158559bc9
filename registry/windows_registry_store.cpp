// RegOpenKeyExA, RegQueryValueExA and RegCloseKey behind the registry seam;
// built on Windows only (registry/CMakeLists.txt).
#include "registry/windows_registry_store.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace kanzaro {
namespace {

// The predefined handles are 32-bit values sign-extended to pointer width,
// as the HKEY_* macros write them.
HKEY RootHandle(RegistryRoot root) {
  const auto handle = static_cast<LONG>(static_cast<std::uint32_t>(root));
  return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(handle));
}

long OpenWithAdvapi(void* parent, const char* path, std::uint32_t access, void** key) {
  HKEY opened = nullptr;
  const LONG result = RegOpenKeyExA(static_cast<HKEY>(parent), path, 0, access, &opened);
  *key = opened;
  return result;
}

}  // namespace

WindowsRegistryStore::WindowsRegistryStore() : WindowsRegistryStore(&OpenWithAdvapi) {}

WindowsRegistryStore::WindowsRegistryStore(KeyOpener open_key) : open_key_(std::move(open_key)) {}

std::optional<RegistryValue> WindowsRegistryStore::Lookup(RegistryRoot root,
                                                          std::string_view key_path,
                                                          std::string_view value_name) const {
  // The API wants NUL-terminated texts.
  const std::string path(key_path);
  const std::string name(value_name);

  void* opened = nullptr;
  if (open_key_(RootHandle(root), path.c_str(), KEY_READ, &opened) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  const auto key = static_cast<HKEY>(opened);
  std::array<BYTE, kRegistryValueCapacity> buffer{};
  DWORD type = 0;
  DWORD size = static_cast<DWORD>(buffer.size());
  // A value longer than the buffer gives ERROR_MORE_DATA: not readable.
  const LONG result = RegQueryValueExA(key, name.c_str(), nullptr, &type, buffer.data(), &size);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS) return std::nullopt;

  const std::size_t length = std::min<std::size_t>(size, buffer.size());
  return RegistryValue{static_cast<std::uint32_t>(type),
                       std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + length)};
}

}  // namespace kanzaro
