// kanzaro-convert's console input: what is typed reaches the program as
// UTF-8, whole characters only, up to a Ctrl+Z.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <istream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/command_line.h"
#include "cli/encoding/process_streams.h"
#include "cli/encoding/windows_console.h"
#include "cli/messages.h"

namespace kanzaro::cli {
namespace {

// The keys of a console of our own, pressed by writing input records. Each
// case has a new console: one that a read left in the middle of a line still
// holds the rest of it.
class ConsoleKeyboard : public ::testing::Test {
 protected:
  void SetUp() override { NewConsole(); }
  void TearDown() override { CloseInput(); }

  void NewConsole() {
    CloseInput();
    FreeConsole();
    AllocConsole();
    input_ = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_TRUE(IsConsole(input_)) << "no console input; under Wine a console needs an X "
                                      "display (xvfb-run -a ctest)";
    // Line input with echo, as a console starts.
    SetConsoleMode(input_, ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
  }
  void CloseInput() {
    if (input_ != INVALID_HANDLE_VALUE) CloseHandle(input_);
    input_ = INVALID_HANDLE_VALUE;
  }

  // Each UTF-16 unit is one key, "\r" the Enter key.
  void Type(std::wstring_view keys) {
    std::vector<INPUT_RECORD> records;
    for (const wchar_t unit : keys) {
      INPUT_RECORD record{};
      record.EventType = KEY_EVENT;
      record.Event.KeyEvent.wRepeatCount = 1;
      record.Event.KeyEvent.wVirtualKeyCode = unit == L'\r' ? VK_RETURN : 0;
      record.Event.KeyEvent.uChar.UnicodeChar = unit;
      record.Event.KeyEvent.bKeyDown = TRUE;
      records.push_back(record);
      record.Event.KeyEvent.bKeyDown = FALSE;
      records.push_back(record);
    }
    DWORD written = 0;
    ASSERT_TRUE(
        WriteConsoleInputW(input_, records.data(), static_cast<DWORD>(records.size()), &written));
    ASSERT_EQ(written, records.size());
  }

  // Everything the buffer gives until the input ends.
  std::string ReadToEnd(std::size_t units_per_read = ConsoleInputBuffer::kUnitsPerRead) {
    ConsoleInputBuffer buffer(input_, units_per_read);
    std::istream in(&buffer);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  HANDLE input_ = INVALID_HANDLE_VALUE;
};

// Every case ends with a Ctrl+Z line, so that the reading ends.
TEST_F(ConsoleKeyboard, TypedTextArrivesAsUtf8) {
  const struct {
    const wchar_t* keys;
    std::size_t units_per_read;
    const char* text;
  } cases[] = {
      // 長さ km mile 1, then ﾟC
      {L"\u9577\u3055 km mile 1\r\uff9fC\r\x1a\r", ConsoleInputBuffer::kUnitsPerRead,
       "\xe9\x95\xb7\xe3\x81\x95 km mile 1\r\n\xef\xbe\x9f"
       "C\r\n"},
      // One unit a read splits U+1F600 into its two halves.
      {L"a\U0001F600b\r\x1a\r", 1,
       "a\xf0\x9f\x98\x80"
       "b\r\n"},
      {L"a\U0001F600b\r\x1a\r", 2,
       "a\xf0\x9f\x98\x80"
       "b\r\n"},
      // A half without its other.
      {L"\xd800x\r\x1a\r", ConsoleInputBuffer::kUnitsPerRead, "\xef\xbf\xbdx\r\n"},
      // What stands before the Ctrl+Z on its line counts, nothing after it.
      {L"12\x1a"
       L"34\r56\r",
       ConsoleInputBuffer::kUnitsPerRead, "12"},
      {L"\x1a\r", ConsoleInputBuffer::kUnitsPerRead, ""},
  };
  for (const auto& c : cases) {
    NewConsole();
    Type(c.keys);
    EXPECT_EQ(ReadToEnd(c.units_per_read), c.text) << "units per read: " << c.units_per_read;
  }
}

// A line longer than one read comes in several, without a gap.
TEST_F(ConsoleKeyboard, LongLineComesWhole) {
  const std::wstring line(3000, L'\u3055');
  Type(line + L"\r\x1a\r");
  std::string expected;
  for (int i = 0; i < 3000; ++i) expected += "\xe3\x81\x95";
  EXPECT_EQ(ReadToEnd(), expected + "\r\n");
}

// Standard input a console: the process's streams say so, so values typed
// there get one line on standard error that says how to end them.
TEST_F(ConsoleKeyboard, TypedValuesGetTheHintOfHowToEnd) {
  Type(L"1\r\x1a\r");
  const HANDLE saved = GetStdHandle(STD_INPUT_HANDLE);
  SetStdHandle(STD_INPUT_HANDLE, input_);
  const Streams process = ProcessStreams();
  SetStdHandle(STD_INPUT_HANDLE, saved);
  ASSERT_TRUE(process.interactive_input);
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> args = {"km", "mile"};
  EXPECT_EQ(RunCommandLine(args, Streams{process.in, out, err, process.interactive_input,
                                         process.end_of_input_keys}),
            0);
  EXPECT_EQ(out.str(), "0.621371192\n");
  EXPECT_EQ(err.str(),
            "kanzaro-convert: reading VALUEs from the terminal, one a line; end with Ctrl+Z then "
            "Enter\n");
}

// The hint on a console of the process's own, in Japanese: it must be on the
// screen while the program waits for the first key, and the Japanese typed
// there must reach the conversion. Nothing is typed until the hint shows; a
// hint held back in a buffer would leave the program waiting and the screen
// empty.
TEST_F(ConsoleKeyboard, HintShowsOnTheConsoleBeforeTheFirstKey) {
  const struct {
    std::vector<std::string_view> args;
    MessageId hint;
    const wchar_t* keys;
    const char* out;
  } cases[] = {
      {{"--lang", "ja", "km", "mile"}, MessageId::kReadingValues, L"1\r\x1a\r", "0.621371192\n"},
      // 長さ<TAB>km<TAB>mile<TAB>1
      {{"--lang", "ja", "--batch"},
       MessageId::kReadingBatch,
       L"\u9577\u3055\tkm\tmile\t1\r\x1a\r",
       "0.621371192\n"},
  };
  for (const auto& c : cases) {
    NewConsole();
    const HANDLE screen = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                                    CONSOLE_TEXTMODE_BUFFER, nullptr);
    ASSERT_TRUE(IsConsole(screen));
    const HANDLE saved_in = GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE saved_err = GetStdHandle(STD_ERROR_HANDLE);
    SetStdHandle(STD_INPUT_HANDLE, input_);
    SetStdHandle(STD_ERROR_HANDLE, screen);
    const Streams process = ProcessStreams();
    SetStdHandle(STD_INPUT_HANDLE, saved_in);
    SetStdHandle(STD_ERROR_HANDLE, saved_err);
    ASSERT_TRUE(process.interactive_input && process.console_error);

    std::ostringstream out;
    // The process's console streams, but the results written where the test reads them.
    const Streams streams{process.in,
                          out,
                          process.err,
                          true,
                          process.end_of_input_keys,
                          true,
                          false,
                          Language::kEnglish,
                          Encoding::kUtf8,
                          LineEnds::kLf,
                          true};
    int status = -1;
    std::thread run([&] { status = RunCommandLine(c.args, streams); });

    const TextField keys[] = {{"{keys}", std::string(process.end_of_input_keys)}};
    const std::string expected = FillFields(Message(c.hint, Language::kJapanese), keys);
    std::string shown;
    for (int tries = 0; tries < 200 && shown.find(expected) == std::string::npos; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::wstring cells(1000, L'\0');
      DWORD read = 0;
      ReadConsoleOutputCharacterW(screen, cells.data(), static_cast<DWORD>(cells.size()),
                                  COORD{0, 0}, &read);
      cells.resize(read);
      shown.assign(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, cells.data(),
                                                                static_cast<int>(cells.size()),
                                                                nullptr, 0, nullptr, nullptr)),
                   '\0');
      WideCharToMultiByte(CP_UTF8, 0, cells.data(), static_cast<int>(cells.size()), shown.data(),
                          static_cast<int>(shown.size()), nullptr, nullptr);
    }
    EXPECT_NE(shown.find(expected), std::string::npos)
        << "not on the screen before any key: " << expected << "\nscreen: " << shown;
    Type(c.keys);  // also ends a run that waits with its hint unwritten
    run.join();
    EXPECT_EQ(status, 0) << c.args.back();
    EXPECT_EQ(out.str(), c.out) << c.args.back();
    CloseHandle(screen);
  }
}

}  // namespace
}  // namespace kanzaro::cli
