// ReadConsoleW and WriteConsoleW behind std::streambuf.
#include "cli/encoding/windows_console.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "text/utf8.h"

namespace kanzaro::cli {
namespace {

// How many bytes at the end of `text` begin a character that is not yet whole.
std::size_t UnfinishedTail(const char* text, std::size_t size) {
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(text[size - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = text::Utf8SequenceLength(byte);
    return length > back ? back : 0;
  }
  return 0;
}

bool IsHighHalf(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

constexpr wchar_t kCtrlZ = 0x1A;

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
    const int units = MultiByteToWideChar(CP_UTF8, 0, pbase(), static_cast<int>(whole), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, pbase(), static_cast<int>(whole), text.data(), units);
    for (std::size_t done = 0; written && done < text.size();) {
      DWORD count = 0;
      written = WriteConsoleW(console_, text.data() + done, static_cast<DWORD>(text.size() - done),
                              &count, nullptr) != 0 &&
                count > 0;
      done += count;
    }
  }
  const std::size_t rest = size - whole;
  std::memmove(buffer_.data(), pbase() + whole, rest);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  pbump(static_cast<int>(rest));
  return written;
}

ConsoleInputBuffer::ConsoleInputBuffer(void* console, std::size_t units_per_read)
    : console_(console),
      units_per_read_(std::clamp<std::size_t>(units_per_read, 1, kUnitsPerRead)) {
  setg(text_.data(), text_.data(), text_.data());
}

// One read of the console, converted; a read that brings only the first half
// of a character reads again, so that something whole comes back.
ConsoleInputBuffer::int_type ConsoleInputBuffer::underflow() {
  while (!ended_) {
    std::size_t count = 0;
    if (held_high_half_ != 0) units_[count++] = held_high_half_;
    held_high_half_ = 0;
    DWORD read = 0;
    if (ReadConsoleW(console_, units_.data() + count, static_cast<DWORD>(units_per_read_), &read,
                     nullptr) == 0 ||
        read == 0) {
      ended_ = true;  // a read error or a closed console: what is held is still given
    }
    count += read;
    const wchar_t* const ctrl_z = std::find(units_.data(), units_.data() + count, kCtrlZ);
    if (ctrl_z != units_.data() + count) {
      ended_ = true;
      count = static_cast<std::size_t>(ctrl_z - units_.data());
    }
    if (!ended_ && count > 0 && IsHighHalf(units_[count - 1])) held_high_half_ = units_[--count];
    if (count == 0) continue;
    // Without WC_ERR_INVALID_CHARS a lone half becomes U+FFFD.
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, units_.data(), static_cast<int>(count), text_.data(),
                            static_cast<int>(text_.size()), nullptr, nullptr);
    if (bytes <= 0) return traits_type::eof();
    setg(text_.data(), text_.data(), text_.data() + bytes);
    return traits_type::to_int_type(text_[0]);
  }
  return traits_type::eof();
}

}  // namespace kanzaro::cli
