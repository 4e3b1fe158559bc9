// Where the registry records the system-information tool, tried in this
// order, both under HKEY_LOCAL_MACHINE. The version dialog reads them; the
// example registry file and the tests write them.
#pragma once

#include <string_view>

namespace kanzaro {

struct RegistryLocation {
  std::string_view key_path;
  std::string_view value_name;
};

// The tool's full path, used as it stands.
inline constexpr RegistryLocation kSysInfoPathLocation{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                                                       "PATH"};

// The tool's folder, to which kSysInfoFileName is appended.
inline constexpr RegistryLocation kSysInfoFolderLocation{
    "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO"};

inline constexpr std::string_view kSysInfoFileName = "\\MSINFO32.EXE";

}  // namespace kanzaro
