// The output block's storage.
#include "cli/output/output_block.h"

#include <algorithm>
#include <utility>

namespace kanzaro::cli {

void OutputBlock::Grow(std::size_t bytes) {
  const std::size_t size = this->size();
  const auto capacity = static_cast<std::size_t>(limit_ - begin_);
  // At least doubled, so that a run of large lines costs few copies.
  const std::size_t grown = std::max(size + bytes, 2 * capacity);
  std::unique_ptr<char[]> storage(new char[grown]);
  if (size != 0) std::memcpy(storage.get(), begin_, size);
  storage_ = std::move(storage);
  begin_ = storage_.get();
  end_ = begin_ + size;
  limit_ = begin_ + grown;
}

}  // namespace kanzaro::cli
