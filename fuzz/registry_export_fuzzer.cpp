// Fuzzes the registry export reader. The first byte picks what the rest is:
// a whole file, which must never crash the reader; a text, which written out
// as a name and a value with escapes must read back unchanged; or binary data,
// which written out as hex over continued lines must read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "registry/memory_registry_store.h"
#include "registry/registry_export_reader.h"

namespace {

using namespace kanzaro;

constexpr char kKey[] = "SOFTWARE\\Kanzaro";
constexpr char kSection[] = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kanzaro]\r\n";

void Require(bool holds) {
  if (!holds) std::abort();
}

void ReadAnyFile(std::string_view file) {
  MemoryRegistryStore store;
  const bool read = ReadRegistryExport(file, store);
  Require(read || store.ValueCount() == 0);
  MemoryRegistryStore again;
  ReadRegistryExport(file, again);
  Require(again.ValueCount() == store.ValueCount());
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

void TextRoundTrip(std::string_view text) {
  if (text.find('\n') != std::string_view::npos) return;  // one line holds one value
  const std::string file = std::string("Windows Registry Editor Version 5.00\r\n\r\n") + kSection +
                           Quoted(text) + "=" + Quoted(text) + "\r\n";
  MemoryRegistryStore store;
  Require(ReadRegistryExport(file, store));
  const std::optional<RegistryValue> value =
      store.ReadValue(RegistryRoot::kLocalMachine, kKey, text);
  if (text.size() + 1 > kRegistryValueCapacity) {
    Require(!value);
  } else {
    Require(value == TextValue(text));
  }
}

void HexRoundTrip(std::string_view bytes) {
  if (bytes.empty()) return;
  const auto type = static_cast<std::uint8_t>(bytes.front());
  bytes.remove_prefix(1);
  // REGEDIT4 hands hex data of text types out unconverted.
  std::string file = std::string("REGEDIT4\n\n") + kSection + "\"bin\"=hex(";
  constexpr char kDigits[] = "0123456789abcdef";
  file += kDigits[type >> 4];
  file += kDigits[type & 0xF];
  file += "):";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    if (i > 0) file += (i % 16 == 0) ? ",\\\n  " : ",";
    file += kDigits[byte >> 4];
    file += kDigits[byte & 0xF];
  }
  file += "\n";
  MemoryRegistryStore store;
  Require(ReadRegistryExport(file, store));
  const std::optional<RegistryValue> value =
      store.ReadValue(RegistryRoot::kLocalMachine, kKey, "bin");
  if (bytes.size() > kRegistryValueCapacity) {
    Require(!value);
  } else {
    Require(value == RegistryValue{type, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      ReadAnyFile(rest);
      break;
    case 1:
      TextRoundTrip(rest);
      break;
    default:
      HexRoundTrip(rest);
      break;
  }
  return 0;
}
