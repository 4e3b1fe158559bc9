// Chunked line splitting over a streambuf, with a cap on the line length.
#include "cli/input/line_reader.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "cli/encoding/byte_order_mark.h"

namespace kanzaro::cli {
namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

LineReader::LineReader(std::istream& in) : source_(in.rdbuf()), buffer_(kBufferBytes) {
  pending_.reserve(kMaxLineBytes + 2);
}

bool LineReader::Refill() {
  if (source_ == nullptr || read_failed_) return false;
  // libstdc++'s file buffer throws on a read error whatever the stream's
  // exception mask says.
  try {
    return RefillFromSource();
  } catch (const std::exception&) {
    read_failed_ = true;
    return false;
  }
}

bool LineReader::RefillFromSource() {
  std::streamsize available = source_->in_avail();
  if (available == 0) {
    // Blocks for one read at most; afterwards the stream's buffer holds data.
    if (source_->sgetc() == std::char_traits<char>::eof()) return false;
    available = std::max<std::streamsize>(source_->in_avail(), 1);
  }
  if (available < 0) return false;
  const auto wanted =
      std::min<std::streamsize>(available, static_cast<std::streamsize>(buffer_.size()));
  const std::streamsize got = source_->sgetn(buffer_.data(), wanted);
  begin_ = 0;
  end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
  if (first_fill_ && end_ > 0) ReadMark();  // once per input, not once per line
  return end_ > begin_ || Refill();
}

void LineReader::ReadMark() {
  first_fill_ = false;
  InputMark mark;
  // A mark cut by the read is completed first, a byte at a time.
  while ((mark = MarkAtStart(std::string_view(buffer_.data(), end_), false)) ==
         InputMark::kPartial) {
    if (source_->sgetc() == std::char_traits<char>::eof()) break;
    end_ += static_cast<std::size_t>(source_->sgetn(buffer_.data() + end_, 1));
  }
  if (mark == InputMark::kUtf8) begin_ = kUtf8Mark.size();
  utf16_input_ = mark == InputMark::kUtf16;
}

void LineReader::Keep(const char* begin, std::size_t size) {
  // One byte beyond the cap is kept so a trailing '\r' can still be told apart.
  const std::size_t room = kMaxLineBytes + 1 - std::min(pending_.size(), kMaxLineBytes + 1);
  if (size > room) too_long_ = true;
  pending_.append(begin, std::min(size, room));
}

LineStatus LineReader::Next(std::string_view& line) {
  pending_.clear();
  too_long_ = false;
  bool started = false;  // something of this line has been read
  for (;;) {
    if (begin_ == end_ && !Refill()) {
      if (!started) return LineStatus::kEnd;
      break;
    }
    const char* const chunk = buffer_.data() + begin_;
    const std::size_t size = end_ - begin_;
    const auto* newline = static_cast<const char*>(std::memchr(chunk, '\n', size));
    if (newline == nullptr) {
      Keep(chunk, size);
      begin_ = end_;
      started = true;
      continue;
    }
    const auto length = static_cast<std::size_t>(newline - chunk);
    begin_ += length + 1;
    if (!started) {
      // The usual case: the whole line lies in the buffer, no copy.
      line = WithoutCarriageReturn(std::string_view(chunk, length));
      return line.size() > kMaxLineBytes ? LineStatus::kTooLong : LineStatus::kLine;
    }
    Keep(chunk, length);
    break;
  }
  line = WithoutCarriageReturn(pending_);
  return too_long_ || line.size() > kMaxLineBytes ? LineStatus::kTooLong : LineStatus::kLine;
}

}  // namespace kanzaro::cli
