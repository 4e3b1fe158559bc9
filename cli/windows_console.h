// Text for a Windows console: the program writes UTF-8, the console is handed
// UTF-16 through WriteConsoleW, the one way it shows every character right.
#pragma once

#include <array>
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

}  // namespace kanzaro::cli
