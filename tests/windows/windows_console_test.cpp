// kanzaro-convert's console output: UTF-8 from the program reaches a console
// as the right characters, whole even when a write splits one.
#include "cli/encoding/windows_console.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>

namespace kanzaro::cli {
namespace {

// A console screen buffer of our own, read back character by character.
class ConsoleScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Under Wine a program whose output is redirected holds a console that
    // has no screen; a fresh one has. Standard output stays where it was.
    FreeConsole();
    AllocConsole();
  }

  void SetUp() override {
    screen_ = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                        CONSOLE_TEXTMODE_BUFFER, nullptr);
    DWORD mode = 0;
    ASSERT_TRUE(GetConsoleMode(screen_, &mode))
        << "no console screen to write to; under Wine a console needs an X display "
           "(xvfb-run -a ctest)";
  }
  void TearDown() override {
    if (screen_ != INVALID_HANDLE_VALUE) CloseHandle(screen_);
  }

  std::wstring Row(SHORT row, DWORD length) const {
    std::wstring text(length, L'\0');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen_, text.data(), length, COORD{0, row}, &read);
    text.resize(read);
    return text;
  }

  HANDLE screen_ = INVALID_HANDLE_VALUE;
};

TEST_F(ConsoleScreen, IsAConsoleWhereFilesAndPipesAreNot) {
  EXPECT_TRUE(IsConsole(screen_));
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 0));
  EXPECT_FALSE(IsConsole(write_end));
  CloseHandle(read_end);
  CloseHandle(write_end);
  EXPECT_FALSE(IsConsole(nullptr));
  EXPECT_FALSE(IsConsole(INVALID_HANDLE_VALUE));
}

TEST_F(ConsoleScreen, ShowsUtf8AsItsCharacters) {
  {
    ConsoleOutputBuffer buffer(screen_);
    std::ostream out(&buffer);
    out << "\xe9\x95\xb7\xe3\x81\x95 \xef\xbe\x9f"
           "C 26.85\n";                         // 長さ ﾟC
    out << "kgf\xef\xbd\xa5m\n" << std::flush;  // kgf･m
  }
  EXPECT_EQ(Row(0, 11), L"\u9577\u3055 \uff9fC 26.85");
  EXPECT_EQ(Row(1, 5), L"kgf\uff65m");
}

// A flush in the middle of a character, and output larger than the buffer.
TEST_F(ConsoleScreen, CharactersSplitAcrossWritesStayWhole) {
  ConsoleOutputBuffer buffer(screen_);
  std::ostream out(&buffer);
  out << "\xe9" << std::flush << "\x95" << std::flush << "\xb7\n" << std::flush;
  EXPECT_EQ(Row(0, 1), L"\u9577");

  std::string long_line;
  for (int i = 0; i < 1500; ++i) long_line += "\xe3\x81\x95";  // 4500 bytes, 1500 characters
  out << long_line << std::flush;
  const std::wstring shown = Row(1, 1500);
  ASSERT_EQ(shown.size(), 1500u);
  EXPECT_EQ(shown.find_first_not_of(L'\u3055'), std::wstring::npos);
}

TEST_F(ConsoleScreen, BytesThatAreNotUtf8ShowAsReplacementCharacters) {
  {
    ConsoleOutputBuffer buffer(screen_);
    std::ostream out(&buffer);
    out << "a\xff"
           "b\n"
        << "\xe9\x95";  // the second line ends inside a character
  }
  EXPECT_EQ(Row(0, 3), L"a\ufffdb");
  EXPECT_EQ(Row(1, 1), L"\ufffd");
}

}  // namespace
}  // namespace kanzaro::cli
