// An input served in fixed chunks, so lines, CRLF pairs and marks straddle reads.
#pragma once

#include <algorithm>
#include <streambuf>
#include <string>
#include <utility>

namespace kanzaro::cli {

class ChunkedBuffer : public std::streambuf {
 public:
  ChunkedBuffer(std::string text, std::size_t chunk) : text_(std::move(text)), chunk_(chunk) {}

 protected:
  int_type underflow() override {
    if (offset_ >= text_.size()) return traits_type::eof();
    const std::size_t size = std::min(chunk_, text_.size() - offset_);
    char* begin = text_.data() + offset_;
    setg(begin, begin, begin + size);
    offset_ += size;
    return traits_type::to_int_type(*begin);
  }

 private:
  std::string text_;
  std::size_t chunk_;
  std::size_t offset_ = 0;
};

}  // namespace kanzaro::cli
