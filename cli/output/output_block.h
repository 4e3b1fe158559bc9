// Output text gathered in one buffer: a writer that knows the most a piece
// can take asks for that room once and writes at a pointer, with no check of
// its own for each byte or piece.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace kanzaro::cli {

class OutputBlock {
 public:
  OutputBlock() = default;
  // With room for `capacity` bytes from the start.
  explicit OutputBlock(std::size_t capacity) { Grow(capacity); }
  OutputBlock(const OutputBlock&) = delete;
  OutputBlock& operator=(const OutputBlock&) = delete;

  // At least `bytes` bytes to write at, from the end of the text; the block
  // grows when they are not there. Commit then says where the writing ended.
  char* Room(std::size_t bytes) {
    if (bytes > static_cast<std::size_t>(limit_ - end_)) [[unlikely]]
      Grow(bytes);
    return end_;
  }
  // Precondition: `end` lies in the room the last Room gave.
  void Commit(char* end) { end_ = end; }

  // Precondition, here and for +=: `text` does not lie in this block, which
  // moves when it grows.
  void append(std::string_view text) {
    char* const at = Room(text.size());
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    end_ = at + text.size();
  }
  void push_back(char c) {
    *Room(1) = c;
    ++end_;
  }
  OutputBlock& operator+=(std::string_view text) {
    append(text);
    return *this;
  }
  OutputBlock& operator+=(char c) {
    push_back(c);
    return *this;
  }

  const char* data() const { return begin_; }
  std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
  bool empty() const { return end_ == begin_; }
  std::string_view view() const { return {begin_, size()}; }

  void clear() { end_ = begin_; }
  // Drops the text after its first `size` bytes. Precondition: size <= size().
  void Truncate(std::size_t size) { end_ = begin_ + size; }

 private:
  // Makes room for `bytes` more bytes after the text, keeping it.
  void Grow(std::size_t bytes);

  std::unique_ptr<char[]> storage_;
  char* begin_ = nullptr;
  char* end_ = nullptr;
  char* limit_ = nullptr;
};

}  // namespace kanzaro::cli
