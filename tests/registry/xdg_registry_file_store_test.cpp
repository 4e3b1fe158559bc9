// The registry file in the XDG system configuration directories: which
// directories, which file wins, and what a missing or unreadable file means.
#include "registry/xdg_registry_file_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "registry/sys_info_locations.h"

namespace kanzaro {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

constexpr auto kMachine = RegistryRoot::kLocalMachine;
constexpr std::string_view kKey = kSysInfoPathLocation.key_path;

TEST(XdgConfigDirs, FromTheEnvironmentValue) {
  const struct {
    const char* value;
    Paths dirs;
  } cases[] = {
      {nullptr, {"/etc/xdg"}},    {"", {"/etc/xdg"}},        {"/opt/xdg", {"/opt/xdg"}},
      {"/a:/b", {"/a", "/b"}},    {"/a::/b:", {"/a", "/b"}}, {"relative:/b", {"/b"}},
      {"relative", {"/etc/xdg"}}, {"::", {"/etc/xdg"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(XdgConfigDirs(c.value), c.dirs) << (c.value ? c.value : "(unset)");
  }
}

// A fresh tree of configuration directories for each test.
class XdgRegistryFileStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/kanzaro-xdg-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    root_ = name;
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Dir(const std::string& name) const { return root_ / name; }

  void WriteRegistry(const std::string& dir, const std::string& path_value) const {
    fs::create_directories(Dir(dir) / "kanzaro");
    std::ofstream(Dir(dir) / "kanzaro" / "registry.reg")
        << "Windows Registry Editor Version 5.00\n\n"
        << "[HKEY_LOCAL_MACHINE\\" << kKey << "]\n"
        << "\"PATH\"=\"" << path_value << "\"\n";
  }

  static std::optional<RegistryValue> Path(const RegistryStore& store) {
    return store.ReadValue(kMachine, kKey, "PATH");
  }

  fs::path root_;
};

TEST_F(XdgRegistryFileStoreTest, FirstDirectoryWithTheFileWins) {
  fs::create_directories(Dir("empty"));
  WriteRegistry("second", "/usr/bin/second");
  WriteRegistry("third", "/usr/bin/third");
  const XdgRegistryFileStore store({Dir("missing"), Dir("empty"), Dir("second"), Dir("third")});
  EXPECT_EQ(Path(store), TextValue("/usr/bin/second"));
}

// Files are not merged: what only a later file holds is not found.
TEST_F(XdgRegistryFileStoreTest, LaterFilesAreNotMerged) {
  WriteRegistry("first", "/usr/bin/first");
  fs::create_directories(Dir("second") / "kanzaro");
  std::ofstream(Dir("second") / "kanzaro" / "registry.reg")
      << "REGEDIT4\n[HKEY_LOCAL_MACHINE\\" << kKey << "]\n\"OTHER\"=\"x\"\n";
  const XdgRegistryFileStore store({Dir("first"), Dir("second")});
  EXPECT_EQ(store.ReadValue(kMachine, kKey, "OTHER"), std::nullopt);
}

TEST_F(XdgRegistryFileStoreTest, NoFileIsAnEmptyRegistry) {
  const XdgRegistryFileStore store({Dir("missing")});
  EXPECT_EQ(Path(store), std::nullopt);
}

TEST_F(XdgRegistryFileStoreTest, FolderInPlaceOfTheFileIsPassedOver) {
  fs::create_directories(Dir("first") / "kanzaro" / "registry.reg");
  WriteRegistry("second", "/usr/bin/second");
  const XdgRegistryFileStore store({Dir("first"), Dir("second")});
  EXPECT_EQ(Path(store), TextValue("/usr/bin/second"));
}

TEST_F(XdgRegistryFileStoreTest, UnreadableFileIsPassedOver) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  WriteRegistry("first", "/usr/bin/first");
  fs::permissions(Dir("first") / "kanzaro" / "registry.reg", fs::perms::none);
  WriteRegistry("second", "/usr/bin/second");
  const XdgRegistryFileStore store({Dir("first"), Dir("second")});
  EXPECT_EQ(Path(store), TextValue("/usr/bin/second"));
}

TEST_F(XdgRegistryFileStoreTest, FileWithoutHeaderIsAnEmptyRegistry) {
  fs::create_directories(Dir("first") / "kanzaro");
  std::ofstream(Dir("first") / "kanzaro" / "registry.reg")
      << "[HKEY_LOCAL_MACHINE\\" << kKey << "]\n\"PATH\"=\"/usr/bin/first\"\n";
  WriteRegistry("second", "/usr/bin/second");
  const XdgRegistryFileStore store({Dir("first"), Dir("second")});
  EXPECT_EQ(Path(store), std::nullopt);
}

TEST_F(XdgRegistryFileStoreTest, EditedFileCountsAtOnce) {
  WriteRegistry("first", "/usr/bin/old");
  const XdgRegistryFileStore store({Dir("first")});
  EXPECT_EQ(Path(store), TextValue("/usr/bin/old"));
  WriteRegistry("first", "/usr/bin/new");
  EXPECT_EQ(Path(store), TextValue("/usr/bin/new"));
  fs::remove(Dir("first") / "kanzaro" / "registry.reg");
  EXPECT_EQ(Path(store), std::nullopt);
}

TEST_F(XdgRegistryFileStoreTest, DefaultStoreSearchesXdgConfigDirs) {
  WriteRegistry("env", "/usr/bin/from-env");
  const char* saved = std::getenv("XDG_CONFIG_DIRS");
  const std::optional<std::string> restore =
      saved ? std::optional<std::string>(saved) : std::nullopt;
  ASSERT_EQ(
      setenv("XDG_CONFIG_DIRS", (Dir("missing").string() + ":" + Dir("env").string()).c_str(), 1),
      0);

  const XdgRegistryFileStore store;
  const std::optional<RegistryValue> found = Path(store);

  if (restore) {
    setenv("XDG_CONFIG_DIRS", restore->c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_DIRS");
  }
  EXPECT_EQ(found, TextValue("/usr/bin/from-env"));
}

}  // namespace
}  // namespace kanzaro
