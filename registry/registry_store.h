// The registry seam: whether one value of one key exists, its type code and
// its data, read-only. The version dialog finds the system-information tool
// through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kanzaro {

// The predefined root keys, with the handle values Windows gives them.
enum class RegistryRoot : std::uint32_t {
  kClassesRoot = 0x80000000u,
  kCurrentUser = 0x80000001u,
  kLocalMachine = 0x80000002u,
  kUsers = 0x80000003u,
  kCurrentConfig = 0x80000005u,
};

// Value type codes as Windows numbers them.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr std::uint32_t kRegMultiSz = 7;

// The most data a value may hold and still be read: the size of the buffer
// the dialog reads into.
inline constexpr std::size_t kRegistryValueCapacity = 1024;

// One value as the ANSI registry functions hand it out: texts in the local
// 8-bit encoding with their terminating NUL, numbers little-endian.
struct RegistryValue {
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;

  friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// A text value (type 1) holding `text` and its terminator.
RegistryValue TextValue(std::string_view text);
// A 32-bit number (type 4).
RegistryValue DwordValue(std::uint32_t number);

class RegistryStore {
 public:
  virtual ~RegistryStore() = default;

  // The value `value_name` (empty: the key's default value) of the key
  // `key_path` ("\"-separated) below `root`. nullopt when the key or the value
  // is missing or cannot be read, and when its data is longer than
  // kRegistryValueCapacity bytes.
  std::optional<RegistryValue> ReadValue(RegistryRoot root, std::string_view key_path,
                                         std::string_view value_name) const;

 private:
  // The value whatever its size; ReadValue applies the capacity.
  virtual std::optional<RegistryValue> Lookup(RegistryRoot root, std::string_view key_path,
                                              std::string_view value_name) const = 0;
};

}  // namespace kanzaro
