// The in-memory registry store: the 1024-byte rule every store obeys, case,
// and deletion of keys with what lies below them.
#include "registry/memory_registry_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kanzaro {
namespace {

// Each test fills a store of its own through SetValue, and those about deletion then remove a key
// or a value. ReadValue afterwards shows both what is gone and what had to survive, with nullopt
// standing for a value that cannot be read. A value is addressed by root, key path and name
// together, so the same path under another root serves as a check that a change stays within its
// root.
constexpr auto kMachine = RegistryRoot::kLocalMachine;

// The limit counts stored bytes, and a text includes its terminating null: 1023 characters make
// 1024 bytes and pass, one more does not. Binary data has no terminator, so all 1024 bytes are its
// own.
TEST(MemoryRegistryStore, ValuesUpTo1024BytesCanBeRead) {
  MemoryRegistryStore store;
  store.SetValue(kMachine, "K", "fits", TextValue(std::string(1023, 'x')));      // 1024 bytes
  store.SetValue(kMachine, "K", "too long", TextValue(std::string(1024, 'x')));  // 1025 bytes
  store.SetValue(kMachine, "K", "binary",
                 RegistryValue{kRegBinary, std::vector<std::uint8_t>(1024)});
  EXPECT_EQ(store.ReadValue(kMachine, "K", "fits"), TextValue(std::string(1023, 'x')));
  EXPECT_EQ(store.ReadValue(kMachine, "K", "too long"), std::nullopt);
  EXPECT_TRUE(store.ReadValue(kMachine, "K", "binary"));
}

TEST(MemoryRegistryStore, KeysAndNamesIgnoreAsciiCase) {
  MemoryRegistryStore store;
  store.SetValue(kMachine, "SOFTWARE\\Kanzaro", "Path", TextValue("x"));
  EXPECT_EQ(store.ReadValue(kMachine, "software\\KANZARO", "PATH"), TextValue("x"));
  // The spelling is the stored one here, so only the different root can make this read fail.
  EXPECT_EQ(store.ReadValue(RegistryRoot::kCurrentUser, "SOFTWARE\\Kanzaro", "Path"), std::nullopt);
}

TEST(MemoryRegistryStore, SetValueReplaces) {
  MemoryRegistryStore store;
  store.SetValue(kMachine, "K", "V", TextValue("old"));
  // Key and name differ in case from the first call, and the type changes from text to number. The
  // count of 1 shows that the old value was replaced, not joined by a second.
  store.SetValue(kMachine, "k", "v", DwordValue(7));
  EXPECT_EQ(store.ReadValue(kMachine, "K", "V"), DwordValue(7));
  EXPECT_EQ(store.ValueCount(), 1u);
}

TEST(MemoryRegistryStore, DeleteKeyTakesSubkeysButNotNamesakes) {
  MemoryRegistryStore store;
  store.SetValue(kMachine, "SOFTWARE\\Kanzaro", "V", TextValue("key"));
  store.SetValue(kMachine, "SOFTWARE\\Kanzaro\\Sub", "V", TextValue("subkey"));
  // This path begins with the whole deleted path, but no backslash follows it, so a bare prefix
  // comparison would wrongly delete it.
  store.SetValue(kMachine, "SOFTWARE\\KanzaroTools", "V", TextValue("sibling"));
  store.SetValue(RegistryRoot::kCurrentUser, "SOFTWARE\\Kanzaro", "V", TextValue("other root"));

  store.DeleteKey(kMachine, "software\\kanzaro");

  EXPECT_EQ(store.ReadValue(kMachine, "SOFTWARE\\Kanzaro", "V"), std::nullopt);
  EXPECT_EQ(store.ReadValue(kMachine, "SOFTWARE\\Kanzaro\\Sub", "V"), std::nullopt);
  EXPECT_EQ(store.ReadValue(kMachine, "SOFTWARE\\KanzaroTools", "V"), TextValue("sibling"));
  EXPECT_EQ(store.ReadValue(RegistryRoot::kCurrentUser, "SOFTWARE\\Kanzaro", "V"),
            TextValue("other root"));
}

// Namesakes whose paths sort among the subkeys, byte by byte, around the
// backslash.
TEST(MemoryRegistryStore, DeleteKeyKeepsNamesakesThatSortAmongItsSubkeys) {
  const std::vector<std::string> below = {"K\\A", "K\\!", "K\\]", "K\\\xE9", "K\\A\\B"};
  // The backslash is 0x5C. K! (0x21) and K[ (0x5B) sort between K and its first subkey, while K],
  // Ka, K~ and K\xE9 come after the backslash. A deletion that walked the sorted keys from K and
  // stopped at the first one not below it would stop at K! and leave K\A behind.
  const std::vector<std::string> namesakes = {"K!", "K[", "K]", "Ka", "K~", "K\xE9", "J", "L"};
  MemoryRegistryStore store;
  store.SetValue(kMachine, "K", "V", TextValue("key"));
  for (const std::string& path : below) store.SetValue(kMachine, path, "V", TextValue(path));
  for (const std::string& path : namesakes) store.SetValue(kMachine, path, "V", TextValue(path));

  store.DeleteKey(kMachine, "k");

  EXPECT_EQ(store.ReadValue(kMachine, "K", "V"), std::nullopt);
  for (const std::string& path : below) {
    EXPECT_EQ(store.ReadValue(kMachine, path, "V"), std::nullopt) << path;
  }
  for (const std::string& path : namesakes) {
    EXPECT_EQ(store.ReadValue(kMachine, path, "V"), TextValue(path)) << path;
  }
}

// The root key is the key of the empty path: every key of the root lies
// below it, as [-HKEY_LOCAL_MACHINE] in an export would say.
TEST(MemoryRegistryStore, DeletingTheRootKeyEmptiesTheRoot) {
  MemoryRegistryStore store;
  store.SetValue(kMachine, "", "V", TextValue("root"));
  store.SetValue(kMachine, "SOFTWARE", "V", TextValue("key"));
  store.SetValue(kMachine, "SOFTWARE\\Kanzaro", "V", TextValue("subkey"));
  store.SetValue(RegistryRoot::kCurrentUser, "SOFTWARE", "V", TextValue("other root"));
  // The empty path under another root guards the far end of the deletion: emptying one root must
  // not take the root key of another.
  store.SetValue(RegistryRoot::kUsers, "", "V", TextValue("next root"));

  // The usual test for a subkey, the path followed by a backslash, does not fit the empty path,
  // because SOFTWARE does not begin with a backslash.
  store.DeleteKey(kMachine, "");

  EXPECT_EQ(store.ReadValue(kMachine, "", "V"), std::nullopt);
  EXPECT_EQ(store.ReadValue(kMachine, "SOFTWARE", "V"), std::nullopt);
  EXPECT_EQ(store.ReadValue(kMachine, "SOFTWARE\\Kanzaro", "V"), std::nullopt);
  EXPECT_EQ(store.ReadValue(RegistryRoot::kCurrentUser, "SOFTWARE", "V"), TextValue("other root"));
  EXPECT_EQ(store.ReadValue(RegistryRoot::kUsers, "", "V"), TextValue("next root"));
  // Five values were set and three lay under the deleted root, which leaves the two read above.
  EXPECT_EQ(store.ValueCount(), 2u);
}

TEST(MemoryRegistryStore, DeleteValueKeepsTheOthers) {
  MemoryRegistryStore store;
  store.SetValue(kMachine, "K", "A", TextValue("a"));
  store.SetValue(kMachine, "K", "B", TextValue("b"));
  // The lower-case name removes the value stored as A.
  store.DeleteValue(kMachine, "K", "a");
  // Deleting from a key that does not exist has no effect, even though the name B exists under K.
  store.DeleteValue(kMachine, "Missing", "B");
  EXPECT_EQ(store.ReadValue(kMachine, "K", "A"), std::nullopt);
  EXPECT_EQ(store.ReadValue(kMachine, "K", "B"), TextValue("b"));
}

}  // namespace
}  // namespace kanzaro
