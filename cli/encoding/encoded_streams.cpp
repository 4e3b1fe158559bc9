// Encoding stream buffers over the CP932 seam.
#include "cli/encoding/encoded_streams.h"

#include <algorithm>

#include "cli/encoding/byte_order_mark.h"
#include "cli/encoding/cp932.h"

namespace kanzaro::cli {
namespace {

// Bounds how much of an input line without an end Cp932InputBuffer gathers before it cuts the
// line.
constexpr std::size_t kMaxHeldBytes = 64 * 1024;
// The second byte of a CP932 character lies in 0x40..0xFC: these never are one.
constexpr std::string_view kNeverSecondBytes = "\t\r !\"#$%&'()*+,-./0123456789:;<=>?";

// A short write counts as failure, so a target that takes only part of the text is noticed.
bool WriteAll(std::streambuf* target, std::string_view text) {
  return target->sputn(text.data(), static_cast<std::streamsize>(text.size())) ==
         static_cast<std::streamsize>(text.size());
}

}  // namespace

EncodingOutputBuffer::EncodingOutputBuffer(std::streambuf* target, Encoding encoding,
                                           Cp932Fallback fallback, LineEnds line_ends)
    : target_(target), encoding_(encoding), fallback_(fallback), line_ends_(line_ends) {}

// Writes out an unfinished last line still in pending_, so the target buffer must outlive this
// one.
EncodingOutputBuffer::~EncodingOutputBuffer() { sync(); }

// Line ends are changed first, then the mark goes out once, then the text is encoded. Empty text
// returns before the mark, so output that stays empty gets none.
bool EncodingOutputBuffer::Pass(std::string_view text) {
  if (text.empty()) return true;
  if (line_ends_ == LineEnds::kCrlf) {
    crlf_.clear();
    for (const char c : text) {
      if (c == '\n') crlf_ += '\r';
      crlf_ += c;
    }
    // The view now points into crlf_, which stays unchanged until the next call.
    text = crlf_;
  }
  if (encoding_ == Encoding::kUtf8Bom && !mark_written_) {
    mark_written_ = true;
    if (!WriteAll(target_, kUtf8Mark)) return false;
  }
  if (encoding_ != Encoding::kCp932) return WriteAll(target_, text);
  return WriteAll(target_, Utf8ToCp932(text, fallback_));
}

// For CP932, text is held up to its last line end: with "x" pending, "ab\ncd" passes "xab\n" and
// keeps "cd". A character split between two writes is thus joined before it is encoded.
std::streamsize EncodingOutputBuffer::xsputn(const char* text, std::streamsize count) {
  const std::string_view chunk(text, static_cast<std::size_t>(count));
  // Only CP932 needs whole characters, so whole lines; CR LF comes from each '\n'.
  if (encoding_ != Encoding::kCp932) return Pass(chunk) ? count : 0;
  const std::size_t last_end = chunk.rfind('\n');
  if (last_end == std::string_view::npos) {
    pending_.append(chunk);
    return count;
  }
  pending_.append(chunk.substr(0, last_end + 1));
  const bool passed = Pass(pending_);
  pending_.assign(chunk.substr(last_end + 1));
  return passed ? count : 0;
}

EncodingOutputBuffer::int_type EncodingOutputBuffer::overflow(int_type ch) {
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  const char c = traits_type::to_char_type(ch);
  return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
}

// A flush also sends the unfinished line, so for CP932 it must fall between whole characters.
int EncodingOutputBuffer::sync() {
  const bool passed = Pass(pending_);
  pending_.clear();
  return passed && target_->pubsync() == 0 ? 0 : -1;
}

Cp932InputBuffer::Cp932InputBuffer(std::streambuf* source) : source_(source) {}

// Returns false while the bytes could still grow into a mark. With `complete` set that cannot
// happen, so the caller's loop ends at the end of input.
bool Cp932InputBuffer::ReadStart(bool complete) {
  const InputMark mark = MarkAtStart(held_, complete);
  if (mark == InputMark::kPartial) return false;
  start_read_ = true;
  if (mark == InputMark::kUtf8) held_.erase(0, kUtf8Mark.size());
  undecoded_ = mark == InputMark::kUtf16;
  return true;
}

// Loops until there is decoded text, since the last line reads a character from it. Whole lines
// are decoded and the rest waits: "ab\ncd" yields "ab\n" and holds "cd".
Cp932InputBuffer::int_type Cp932InputBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  decoded_.clear();
  while (decoded_.empty()) {
    // As much as is there, or one read's worth, like the line reader.
    std::streamsize available = source_->in_avail();
    // When nothing is known to be ready, asking for one byte waits for no more than that, so typed
    // or piped lines are not held back until raw_ is full.
    if (available <= 0) available = 1;
    const std::streamsize got = source_->sgetn(
        raw_.data(),
        std::min<std::streamsize>(available, static_cast<std::streamsize>(raw_.size())));
    if (got > 0) held_.append(raw_.data(), static_cast<std::size_t>(got));
    if (!start_read_ && !ReadStart(got <= 0)) continue;
    if (got <= 0) {
      if (held_.empty()) return traits_type::eof();
      // At the end of input the last line needs no line end.
      decoded_ = undecoded_ ? held_ : Cp932ToUtf8(held_);
      held_.clear();
      break;
    }
    // UTF-16 bytes go through unchanged rather than being decoded as CP932.
    if (undecoded_) {
      decoded_.swap(held_);
      held_.clear();
      break;
    }
    // A line end is never a second byte, so cutting after it splits no character.
    std::size_t last_end = held_.rfind('\n');
    if (last_end == std::string::npos) {
      if (held_.size() < kMaxHeldBytes) continue;
      // A line without end this long: cut it after a byte that no CP932
      // character has as its second, so memory stays bounded.
      last_end = held_.find_last_of(kNeverSecondBytes);
      if (last_end == std::string::npos) last_end = held_.size() - 1;
    }
    decoded_ = Cp932ToUtf8(std::string_view(held_).substr(0, last_end + 1));
    held_.erase(0, last_end + 1);
  }
  char* begin = decoded_.data();
  setg(begin, begin, begin + decoded_.size());
  return traits_type::to_int_type(*gptr());
}

EncodedStreams::EncodedStreams(const Streams& streams, const ParsedOptions& options) {
  const bool json = options.format == OutputFormat::kJson;
  // Input defaults to UTF-8 whatever the native encoding; only output falls back to that.
  const Encoding in_encoding = options.encoding.value_or(Encoding::kUtf8);
  Encoding encoding = options.encoding.value_or(streams.native_encoding);
  if (json && encoding == Encoding::kUtf8Bom) encoding = Encoding::kUtf8;
  const LineEnds line_ends = options.line_ends.value_or(streams.native_line_ends);
  // Plain UTF-8 with LF needs no change, so the caller's own streams are used directly.
  const bool converted = encoding != Encoding::kUtf8 || line_ends != LineEnds::kLf;
  std::istream* in = &streams.in;
  std::ostream* out = &streams.out;
  std::ostream* err = &streams.err;
  if (in_encoding == Encoding::kCp932 && !streams.console_input) {
    in_buffer_.emplace(streams.in.rdbuf());
    in = &in_.emplace(&*in_buffer_);
  }
  if (converted && !streams.console_output) {
    // Shares the caller's stream buffer, so the original streams must outlive this object.
    out_buffer_.emplace(streams.out.rdbuf(), encoding,
                        json ? Cp932Fallback::kJsonEscape : Cp932Fallback::kQuestionMark,
                        line_ends);
    out = &out_.emplace(&*out_buffer_);
  }
  // "> all.txt 2>&1" gets one encoding; a mark belongs to the output alone.
  if (converted && !streams.console_error) {
    const Encoding err_encoding = encoding == Encoding::kCp932 ? encoding : Encoding::kUtf8;
    err_buffer_.emplace(streams.err.rdbuf(), err_encoding, Cp932Fallback::kQuestionMark, line_ends);
    err = &err_.emplace(&*err_buffer_);
    // The new stream does not inherit this flag; without it a CP932 message lacking a line end
    // would wait in pending_.
    err->setf(std::ios::unitbuf);
  }
  streams_.emplace(Streams{*in, *out, *err, streams.interactive_input, streams.end_of_input_keys,
                           streams.console_input, streams.console_output, streams.language,
                           streams.native_encoding, streams.native_line_ends,
                           streams.console_error});
}

}  // namespace kanzaro::cli
