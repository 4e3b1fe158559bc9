// The registry file in the XDG system configuration directories: which
// directories, which file wins, and what a missing or unreadable file means.
#include "registry/xdg_registry_file_store.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "registry/sys_info_locations.h"
#include "tests/registry/temporary_directory.h"

namespace kanzaro {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

// Writes registry files into a throwaway directory tree and reads values back through
// XdgRegistryFileStore. The fixture places each file at kanzaro/registry.reg below a named
// directory, and a test hands the store those directories in order of precedence. Where two files
// hold different PATH values, the value returned tells which file was read. The first test checks
// only how the environment value is split, and the last lets the store find its directories
// through XDG_CONFIG_DIRS.
constexpr auto kMachine = RegistryRoot::kLocalMachine;
constexpr std::string_view kKey = kSysInfoPathLocation.key_path;

// Empty and relative entries are dropped, so "/a::/b:" leaves /a and /b. When nothing is left, as
// with "::" or "relative", the result is the same /etc/xdg as for an unset variable.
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
    // A null char pointer must not be streamed, so the unset case gets a label.
    EXPECT_EQ(XdgConfigDirs(c.value), c.dirs) << (c.value ? c.value : "(unset)");
  }
}

// A fresh tree of configuration directories for each test.
class XdgRegistryFileStoreTest : public testing::Test {
 protected:
  // Only builds the path. Tests name a directory they never create to stand for a missing one.
  fs::path Dir(const std::string& name) const { return root_.path() / name; }
  fs::path RegistryFile(const std::string& dir) const {
    return Dir(dir) / "kanzaro" / "registry.reg";
  }

  // Replaces a file written earlier for the same directory, which the edited-file test needs.
  void WriteRegistry(const std::string& dir, const std::string& path_value) const {
    WriteFile(RegistryFile(dir), RegistryText(path_value));
  }

  // The value goes between the quotes without escaping, so it must hold no backslash or quote. The
  // closing line end lets a caller append further lines.
  static std::string RegistryText(const std::string& path_value) {
    return "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\" + std::string(kKey) +
           "]\n\"PATH\"=\"" + path_value + "\"\n";
  }

  static std::optional<RegistryValue> Path(const RegistryStore& store) {
    return store.ReadValue(kMachine, kKey, "PATH");
  }

  // Each test runs on its own fixture object, so this tree is new for each test and goes away with
  // it.
  TemporaryDirectory root_;
};

TEST_F(XdgRegistryFileStoreTest, FirstDirectoryWithTheFileWins) {
  // Two ways to have no file: this directory exists without one, and "missing" does not exist at
  // all.
  fs::create_directories(Dir("empty"));
  WriteRegistry("second", "/usr/bin/second");
  WriteRegistry("third", "/usr/bin/third");
  const XdgRegistryFileStore store({Dir("missing"), Dir("empty"), Dir("second"), Dir("third")});
  EXPECT_EQ(Path(store), TextValue("/usr/bin/second"));
}

// Files are not merged: what only a later file holds is not found.
TEST_F(XdgRegistryFileStoreTest, LaterFilesAreNotMerged) {
  WriteRegistry("first", "/usr/bin/first");
  // std::ofstream creates no directories, so the parent must exist first.
  fs::create_directories(Dir("second") / "kanzaro");
  std::ofstream(RegistryFile("second"))
      << "REGEDIT4\n[HKEY_LOCAL_MACHINE\\" << kKey << "]\n\"OTHER\"=\"x\"\n";
  const XdgRegistryFileStore store({Dir("first"), Dir("second")});
  EXPECT_EQ(store.ReadValue(kMachine, kKey, "OTHER"), std::nullopt);
}

TEST_F(XdgRegistryFileStoreTest, NoFileIsAnEmptyRegistry) {
  const XdgRegistryFileStore store({Dir("missing")});
  EXPECT_EQ(Path(store), std::nullopt);
}

TEST_F(XdgRegistryFileStoreTest, FolderInPlaceOfTheFileIsPassedOver) {
  // Makes registry.reg itself a directory.
  fs::create_directories(RegistryFile("first"));
  WriteRegistry("second", "/usr/bin/second");
  const XdgRegistryFileStore store({Dir("first"), Dir("second")});
  EXPECT_EQ(Path(store), TextValue("/usr/bin/second"));
}

// What cannot be read without waiting, or is too large for a registry
// export, is passed over like a missing file.
TEST_F(XdgRegistryFileStoreTest, FileThatIsNotSafeToReadIsPassedOver) {
  // A valid export padded with a comment to `size` bytes.
  const auto padded = [](std::size_t size) {
    std::string text = RegistryText("/usr/bin/first") + "; ";
    // One byte is kept back for the line end, so the result has exactly `size` bytes. A size below
    // that of the export would cut it short.
    text.resize(size - 1, 'x');
    return text + "\n";
  };
  const struct {
    const char* name;
    // Puts the case's file at the given path, whose parent directory already exists.
    std::function<void(const fs::path& file)> make;
    // The value from "first" means the file was read, the one from "second" that it was passed
    // over.
    std::optional<RegistryValue> expected;
  } cases[] = {
      {"exactly the cap", [&](auto& file) { WriteFile(file, padded(kRegistryFileCap)); },
       TextValue("/usr/bin/first")},
      {"one byte over the cap", [&](auto& file) { WriteFile(file, padded(kRegistryFileCap + 1)); },
       TextValue("/usr/bin/second")},
      {"2 GiB sparse file",
       [](auto& file) {
         WriteFile(file, "");
         // 2 << 30 is 2147483648, too large for a 32-bit int, hence the wide type. Growing the
         // file this way leaves a hole instead of writing the data.
         fs::resize_file(file, std::uintmax_t{2} << 30);
       },
       TextValue("/usr/bin/second")},
      {"FIFO", [](auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
       TextValue("/usr/bin/second")},
      {"symbolic link to a FIFO",
       [](auto& file) {
         // The store has to judge what the link leads to. A plain open of a FIFO for reading waits
         // for a writer, and none ever comes here, so the test would hang.
         const fs::path fifo = file.parent_path() / "fifo";
         ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
         fs::create_symlink(fifo, file);
       },
       TextValue("/usr/bin/second")},
  };
  WriteRegistry("second", "/usr/bin/second");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left, since mkfifo and create_symlink fail on an existing
    // name.
    fs::remove_all(Dir("first"));
    fs::create_directories(Dir("first") / "kanzaro");
    c.make(RegistryFile("first"));
    const XdgRegistryFileStore store({Dir("first"), Dir("second")});
    EXPECT_EQ(Path(store), c.expected);
  }
}

// Root reads any file through two capabilities. They are set aside from
// this thread's effective set, so that a file without read permission is
// unreadable to the test whoever runs it, and taken up again at the end.
class WithoutReadOverride {
 public:
  WithoutReadOverride() {
    // set_aside_ stays false here, so the destructor restores nothing.
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    // Version 3 of the interface spreads the capability bits over two 32-bit words. The change is
    // made in a copy, so saved_ keeps the state to return to.
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      // Only the effective bit is cleared. The permitted bit stays, and that is what allows the
      // destructor to raise the capability again.
      reduced[cap / 32].effective &= ~(1u << (cap % 32));
    }
    set_aside_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~WithoutReadOverride() {
    if (set_aside_) syscall(SYS_capset, &header_, saved_);
  }
  WithoutReadOverride(const WithoutReadOverride&) = delete;
  WithoutReadOverride& operator=(const WithoutReadOverride&) = delete;

  bool SetAside() const { return set_aside_; }

 private:
  // Process id 0 means the calling thread.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
  bool set_aside_ = false;
};

TEST_F(XdgRegistryFileStoreTest, UnreadableFileIsPassedOver) {
  // Lives to the end of the test body, so the capabilities are back before the fixture removes its
  // tree.
  const WithoutReadOverride no_override;
  ASSERT_TRUE(no_override.SetAside());
  WriteRegistry("first", "/usr/bin/first");
  // Comes after the write, which needs the permission. Removing the file later depends on its
  // directory, not on this mode.
  fs::permissions(RegistryFile("first"), fs::perms::none);
  WriteRegistry("second", "/usr/bin/second");
  const XdgRegistryFileStore store({Dir("first"), Dir("second")});
  EXPECT_EQ(Path(store), TextValue("/usr/bin/second"));
}

TEST_F(XdgRegistryFileStoreTest, FileWithoutHeaderIsAnEmptyRegistry) {
  fs::create_directories(Dir("first") / "kanzaro");
  std::ofstream(RegistryFile("first"))
      << "[HKEY_LOCAL_MACHINE\\" << kKey << "]\n\"PATH\"=\"/usr/bin/first\"\n";
  WriteRegistry("second", "/usr/bin/second");
  const XdgRegistryFileStore store({Dir("first"), Dir("second")});
  // A readable file without a header still wins the search: it counts as empty and the second file
  // is not consulted.
  EXPECT_EQ(Path(store), std::nullopt);
}

TEST_F(XdgRegistryFileStoreTest, EditedFileCountsAtOnce) {
  WriteRegistry("first", "/usr/bin/old");
  const XdgRegistryFileStore store({Dir("first")});
  EXPECT_EQ(Path(store), TextValue("/usr/bin/old"));
  // The same store object must see the change. Old and new files have the same length, so size
  // alone would not reveal it.
  WriteRegistry("first", "/usr/bin/new");
  EXPECT_EQ(Path(store), TextValue("/usr/bin/new"));
  fs::remove(RegistryFile("first"));
  EXPECT_EQ(Path(store), std::nullopt);
}

TEST_F(XdgRegistryFileStoreTest, DefaultStoreSearchesXdgConfigDirs) {
  WriteRegistry("env", "/usr/bin/from-env");
  const char* saved = std::getenv("XDG_CONFIG_DIRS");
  // Copied, because setenv may invalidate the pointer from getenv. std::nullopt keeps an unset
  // variable apart from an empty one.
  const std::optional<std::string> restore =
      saved ? std::optional<std::string>(saved) : std::nullopt;
  ASSERT_EQ(
      setenv("XDG_CONFIG_DIRS", (Dir("missing").string() + ":" + Dir("env").string()).c_str(), 1),
      0);

  const XdgRegistryFileStore store;
  // Looked up before the variable is restored and compared after, so the test does not depend on
  // when the store reads the environment.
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
