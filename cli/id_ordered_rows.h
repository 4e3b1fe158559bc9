// Tables indexed by their rows' ids: each row's id is its position.
#pragma once

#include <cstddef>

namespace kanzaro::cli {

template <typename Row, std::size_t N>
constexpr bool RowsInIdOrder(const Row (&rows)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(rows[i].id) != i) return false;
  }
  return true;
}

}  // namespace kanzaro::cli
