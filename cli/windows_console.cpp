// WriteConsoleW behind a std::streambuf.
#include "cli/windows_console.h"

#include <windows.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace kanzaro::cli {
namespace {

// How many bytes at the end of `text` begin a character that is not yet whole.
std::size_t UnfinishedTail(const char* text, std::size_t size) {
  // A UTF-8 character has at most four bytes, so an unfinished one leaves at most three at the end
  // and the search stops there.
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(text[size - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    // The lead byte tells how long the character is. Text ending in E3 81 gives length 3 at back
    // 2, so 2 bytes are held back; after E3 81 82 it gives 3 at back 3, so none are.
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  // Reached for empty text, or when the bytes looked at are all continuation bytes: nothing is
  // held back.
  return 0;
}

}  // namespace

bool IsConsole(void* handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

ConsoleOutputBuffer::ConsoleOutputBuffer(void* console) : console_(console) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// A character still unfinished at the end is written as it is, as U+FFFD.
ConsoleOutputBuffer::~ConsoleOutputBuffer() { Write(true); }

ConsoleOutputBuffer::int_type ConsoleOutputBuffer::overflow(int_type ch) {
  if (!Write(false)) return traits_type::eof();
  // An eof argument asks only for the flush; not_eof turns it into a value that reports success.
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  *pptr() = traits_type::to_char_type(ch);
  pbump(1);
  return ch;
}

int ConsoleOutputBuffer::sync() { return Write(false) ? 0 : -1; }

bool ConsoleOutputBuffer::Write(bool everything) {
  const auto size = static_cast<std::size_t>(pptr() - pbase());
  const std::size_t whole = everything ? size : size - UnfinishedTail(pbase(), size);
  bool written = true;
  if (whole > 0) {
    // The first call only measures. The explicit byte count means no terminator is expected or
    // counted.
    const int units = MultiByteToWideChar(CP_UTF8, 0, pbase(), static_cast<int>(whole), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, pbase(), static_cast<int>(whole), text.data(), units);
    // WriteConsoleW may take only part of the text, so the loop goes on from `done`; a call that
    // takes nothing counts as failure, or the loop would never end.
    for (std::size_t done = 0; written && done < text.size();) {
      DWORD count = 0;
      written = WriteConsoleW(console_, text.data() + done, static_cast<DWORD>(text.size() - done),
                              &count, nullptr) != 0 &&
                count > 0;
      done += count;
    }
  }
  const std::size_t rest = size - whole;
  // Source and target can overlap, hence memmove. setp then puts the write position back at the
  // start, so pbump must follow it to step past the bytes kept.
  std::memmove(buffer_.data(), pbase() + whole, rest);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  pbump(static_cast<int>(rest));
  return written;
}

}  // namespace kanzaro::cli
