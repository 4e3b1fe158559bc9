// Reading standard input line by line in constant memory.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace kanzaro::cli {

enum class LineStatus {
  kLine,     // a complete line
  kTooLong,  // a line longer than kMaxLineBytes; its text is dropped
  kEnd,      // no more input
};

// Splits a stream into lines at '\n', dropping one trailing '\r' (files saved
// by spreadsheets end lines with CRLF). A last line without '\n' still counts.
// A UTF-8 byte-order mark before the first line (Excel's "CSV UTF-8",
// PowerShell 5.1) is no part of it and is dropped, even when it arrives split
// across reads; a UTF-16 mark is noted (Utf16Input) and left in place.
// It reads only what the stream already holds or one read's worth, so a
// terminal user gets each line as soon as it is typed.
class LineReader {
 public:
  // Requests are short; the cap keeps memory bounded whatever the input.
  static constexpr std::size_t kMaxLineBytes = 4096;

  explicit LineReader(std::istream& in);

  // `line` stays valid until the next call.
  LineStatus Next(std::string_view& line);
  // Whether the input ended because reading it failed (a closed descriptor,
  // a directory, an I/O error) rather than at its end.
  bool ReadFailed() const { return read_failed_; }
  // Whether the input starts with a UTF-16 byte-order mark (PowerShell's ">").
  bool Utf16Input() const { return utf16_input_; }

 private:
  bool Refill();
  bool RefillFromSource();
  void ReadMark();
  void Keep(const char* begin, std::size_t size);

  std::streambuf* source_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // unread part of buffer_ is [begin_, end_)
  std::size_t end_ = 0;
  std::string pending_;  // start of a line that crosses a refill
  bool too_long_ = false;
  bool read_failed_ = false;
  bool first_fill_ = true;
  bool utf16_input_ = false;
};

}  // namespace kanzaro::cli
