// The example registry file shipped for Linux administrators: as shipped it
// points nowhere, and each choice, once uncommented, gives the dialog a
// location it can use.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "registry/memory_registry_store.h"
#include "registry/registry_export_reader.h"
#include "registry/sys_info_locations.h"

namespace kanzaro {
namespace {

constexpr auto kMachine = RegistryRoot::kLocalMachine;

std::optional<RegistryValue> ValueAt(const RegistryStore& store, const RegistryLocation& where) {
  return store.ReadValue(kMachine, where.key_path, where.value_name);
}

std::string ExampleFile() {
  std::ifstream in(KANZARO_EXAMPLE_REGISTRY, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file with the leading ";" taken off the section and value lines of the
// choice whose heading holds `marker`.
std::string Uncommented(const std::string& file, const std::string& marker) {
  std::istringstream lines(file);
  std::string out;
  bool in_choice = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.find(marker) != std::string::npos) in_choice = true;
    if (line.empty()) in_choice = false;
    if (in_choice && (line.starts_with(";[") || line.starts_with(";\""))) line.erase(0, 1);
    out += line + '\n';
  }
  return out;
}

TEST(ExampleRegistryFile, AsShippedPointsNowhere) {
  const std::string file = ExampleFile();
  ASSERT_FALSE(file.empty());
  MemoryRegistryStore store;
  EXPECT_TRUE(ReadRegistryExport(file, store));
  EXPECT_EQ(store.ValueCount(), 0u);
}

TEST(ExampleRegistryFile, FirstChoiceNamesAProgram) {
  MemoryRegistryStore store;
  ASSERT_TRUE(ReadRegistryExport(Uncommented(ExampleFile(), "Choice 1"), store));
  EXPECT_EQ(store.ValueCount(), 1u);
  EXPECT_EQ(ValueAt(store, kSysInfoPathLocation), TextValue("/usr/bin/hardinfo"));
}

TEST(ExampleRegistryFile, SecondChoiceNamesAFolder) {
  MemoryRegistryStore store;
  ASSERT_TRUE(ReadRegistryExport(Uncommented(ExampleFile(), "Choice 2"), store));
  EXPECT_EQ(store.ValueCount(), 1u);
  EXPECT_EQ(ValueAt(store, kSysInfoFolderLocation), TextValue("/usr/local/lib/kanzaro"));
}

}  // namespace
}  // namespace kanzaro
