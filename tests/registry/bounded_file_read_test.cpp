// Reading the registry file without trusting what is at its path: what kinds
// of file are read, the cap, and descriptors that would block.
#include "registry/bounded_file_read.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tests/registry/temporary_directory.h"

namespace kanzaro {
namespace {

namespace fs = std::filesystem;

// Large enough that the read has to grow its buffer more than once.
constexpr std::size_t kCap = 100'000;

TEST(ReadRegularFileAtMost, WhatIsAtThePath) {
  const std::string small = "REGEDIT4\n";
  const std::string at_cap(kCap, 'x');
  const struct {
    const char* name;
    std::function<void(const fs::path& at, const fs::path& dir)> make;
    std::optional<std::string> expected;
  } cases[] = {
      {"regular file", [&](auto& at, auto&) { WriteFile(at, small); }, small},
      {"empty file", [&](auto& at, auto&) { WriteFile(at, ""); }, ""},
      {"exactly the cap", [&](auto& at, auto&) { WriteFile(at, at_cap); }, at_cap},
      {"one byte over the cap", [&](auto& at, auto&) { WriteFile(at, at_cap + "x"); },
       std::nullopt},
      {"symbolic link to a regular file",
       [&](auto& at, auto& dir) {
         WriteFile(dir / "target", small);
         fs::create_symlink(dir / "target", at);
       },
       small},
      {"nothing", [](auto&, auto&) {}, std::nullopt},
      {"dangling symbolic link", [](auto& at, auto& dir) { fs::create_symlink(dir / "gone", at); },
       std::nullopt},
      {"directory", [](auto& at, auto&) { fs::create_directory(at); }, std::nullopt},
      // Opening a FIFO waits for a writer unless it is opened non-blocking.
      {"FIFO", [](auto& at, auto&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, std::nullopt},
      {"symbolic link to a FIFO",
       [](auto& at, auto& dir) {
         ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
         fs::create_symlink(dir / "fifo", at);
       },
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TemporaryDirectory dir;
    const fs::path at = dir.path() / "registry.reg";
    c.make(at, dir.path());
    EXPECT_EQ(ReadRegularFileAtMost(at, kCap), c.expected);
  }
}

// A pipe stands in for a file that never ends: the writer stays open.
class PipeTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(ends_), 0);
    ASSERT_EQ(fcntl(ends_[0], F_SETFL, O_NONBLOCK), 0);
  }
  void TearDown() override {
    close(ends_[0]);
    CloseWriter();
  }

  void Write(const std::string& bytes) {
    ASSERT_EQ(write(ends_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void CloseWriter() {
    if (ends_[1] >= 0) close(ends_[1]);
    ends_[1] = -1;
  }
  int reader() const { return ends_[0]; }

 private:
  int ends_[2] = {-1, -1};
};

TEST_F(PipeTest, ReadThatWouldBlockIsUnreadable) {
  Write("REGEDIT4\n");
  EXPECT_EQ(ReadDescriptorAtMost(reader(), kCap), std::nullopt);
}

TEST_F(PipeTest, EndedStreamIsReadWhole) {
  Write("REGEDIT4\n");
  CloseWriter();
  EXPECT_EQ(ReadDescriptorAtMost(reader(), kCap), "REGEDIT4\n");
}

// A stream that lies about its size, as files under /proc do, is still cut
// at the cap.
TEST_F(PipeTest, StreamPastTheCapIsUnreadable) {
  Write(std::string(9, 'x'));
  CloseWriter();
  EXPECT_EQ(ReadDescriptorAtMost(reader(), 8), std::nullopt);
}

}  // namespace
}  // namespace kanzaro
