// Input and output in the encoding the user chose (--encoding): UTF-8 as the
// program works in it, UTF-8 with a byte-order mark for Excel, or CP932 for
// tools of Japanese Windows.
#pragma once

#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "cli/encoding/cp932.h"
#include "cli/encoding/streams.h"
#include "cli/options/parsed_options.h"

namespace kanzaro::cli {

// Takes UTF-8 and hands it to `target` in `encoding`: utf-8-bom writes the
// mark once, before the first byte; cp932 converts whole lines (a line end
// never lies inside a CP932 character) and the rest when flushed, with what
// CP932 cannot carry as `fallback` says.
class EncodingOutputBuffer final : public std::streambuf {
 public:
  EncodingOutputBuffer(std::streambuf* target, Encoding encoding,
                       Cp932Fallback fallback = Cp932Fallback::kQuestionMark,
                       LineEnds line_ends = LineEnds::kLf);
  ~EncodingOutputBuffer() override;
  EncodingOutputBuffer(const EncodingOutputBuffer&) = delete;
  EncodingOutputBuffer& operator=(const EncodingOutputBuffer&) = delete;

 protected:
  int_type overflow(int_type ch) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  bool Pass(std::string_view text);  // whole lines, or everything on a flush

  std::streambuf* target_;
  Encoding encoding_;
  Cp932Fallback fallback_;
  LineEnds line_ends_;
  std::string crlf_;  // the text with CR LF line ends
  bool mark_written_ = false;
  std::string pending_;  // cp932: the start of a line not yet ended
};

// Reads CP932 from `source` and gives UTF-8, line by line as it arrives. A
// UTF-8 byte-order mark at the start is dropped, even split across reads; a
// UTF-16 one is passed on with the rest undecoded, for the line reader to name.
class Cp932InputBuffer final : public std::streambuf {
 public:
  explicit Cp932InputBuffer(std::streambuf* source);
  Cp932InputBuffer(const Cp932InputBuffer&) = delete;
  Cp932InputBuffer& operator=(const Cp932InputBuffer&) = delete;

 protected:
  int_type underflow() override;

 private:
  // Reads the mark at the start of held_; false while more bytes must come.
  bool ReadStart(bool complete);

  std::streambuf* source_;
  std::array<char, 64 * 1024> raw_{};
  std::string held_;     // bytes after the last line end read so far
  std::string decoded_;  // what the get area shows
  bool start_read_ = false;
  bool undecoded_ = false;  // UTF-16 input: passed on as it is
};

// The process's streams with standard input and output in the encoding and
// line ends `options` ask for (the platform's for output, when not given): a
// Windows console stays UTF-16, standard error follows standard output (but
// never gets a mark), and UTF-8 input needs no conversion (the line reader
// drops a byte-order mark). JSON output gets no mark, which JSON Lines
// forbids, and escapes as \uXXXX what CP932 cannot carry.
class EncodedStreams {
 public:
  EncodedStreams(const Streams& streams, const ParsedOptions& options);
  EncodedStreams(const EncodedStreams&) = delete;
  EncodedStreams& operator=(const EncodedStreams&) = delete;

  const Streams& Get() const { return *streams_; }

 private:
  std::optional<Cp932InputBuffer> in_buffer_;
  std::optional<std::istream> in_;
  std::optional<EncodingOutputBuffer> out_buffer_;
  std::optional<std::ostream> out_;
  std::optional<EncodingOutputBuffer> err_buffer_;
  std::optional<std::ostream> err_;
  std::optional<Streams> streams_;
};

}  // namespace kanzaro::cli
