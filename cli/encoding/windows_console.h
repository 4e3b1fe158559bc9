// Text for a Windows console: the program reads and writes UTF-8, the console
// deals in UTF-16 through ReadConsoleW and WriteConsoleW, the one way every
// character comes through right whatever the console's code page.
#pragma once

#include <array>
#include <cstddef>
#include <streambuf>

namespace kanzaro::cli {

// True when `handle` is a console, not a file, a pipe or nothing.
bool IsConsole(void* handle);

// A stream buffer that writes UTF-8 text to a console as UTF-16. A character
// split across two writes is held back until it is whole; bytes that are not
// UTF-8 show as U+FFFD.
class ConsoleOutputBuffer final : public std::streambuf {
 public:
  explicit ConsoleOutputBuffer(void* console);
  ~ConsoleOutputBuffer() override;
  ConsoleOutputBuffer(const ConsoleOutputBuffer&) = delete;
  ConsoleOutputBuffer& operator=(const ConsoleOutputBuffer&) = delete;

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  // Writes every whole character in the buffer (with `everything`, the
  // unfinished one too) and moves the rest to its front.
  bool Write(bool everything);

  void* console_;
  std::array<char, 4096> buffer_{};
};

// A stream buffer that reads what is typed at a console as UTF-8, lines
// ending "\r\n" as the console gives them. A character whose two UTF-16 halves
// arrive in two reads is held back until it is whole; a half without its
// other becomes U+FFFD. Ctrl+Z ends the input, as in other Windows programs:
// what was typed before it on its line still counts.
class ConsoleInputBuffer final : public std::streambuf {
 public:
  // `units_per_read` is how many UTF-16 units one read asks for.
  explicit ConsoleInputBuffer(void* console, std::size_t units_per_read = kUnitsPerRead);
  ConsoleInputBuffer(const ConsoleInputBuffer&) = delete;
  ConsoleInputBuffer& operator=(const ConsoleInputBuffer&) = delete;

  static constexpr std::size_t kUnitsPerRead = 1024;

 protected:
  int_type underflow() override;

 private:
  void* console_;
  std::size_t units_per_read_;
  wchar_t held_high_half_ = 0;  // 0: none
  bool ended_ = false;
  std::array<wchar_t, kUnitsPerRead + 1> units_{};
  // Each unit is at most three bytes of UTF-8.
  std::array<char, 3 * (kUnitsPerRead + 1)> text_{};
};

}  // namespace kanzaro::cli
