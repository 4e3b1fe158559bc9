// Square tables of conversion factors, one for each of the categories 0 to 11.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace kanzaro {

// Entry j of the row of source unit i converts a value in unit i to unit j:
// value_in_j = value_in_i * row[j].
using FactorRow = std::span<const double>;

class FactorTable {
 public:
  // The largest category has 15 units.
  static constexpr std::size_t kMaxUnits = 15;

  // Each row is reached through its own array, never by stepping past the
  // end of the row before it.
  template <std::size_t N>
  constexpr explicit FactorTable(const double (&entries)[N][N]) : size_(static_cast<int>(N)) {
    static_assert(N >= 1 && N <= kMaxUnits);
    for (std::size_t i = 0; i < N; ++i) rows_[i] = entries[i];
  }

  constexpr int Size() const { return size_; }
  // Precondition: 0 <= source < Size().
  constexpr FactorRow Row(int source) const {
    return FactorRow(rows_[static_cast<std::size_t>(source)], static_cast<std::size_t>(size_));
  }

 private:
  std::array<const double*, kMaxUnits> rows_{};
  int size_;
};

// Number of categories that convert by a factor table (0 to 11).
inline constexpr int kFactorCategoryCount = 12;

// Precondition: 0 <= category < kFactorCategoryCount.
const FactorTable& FactorTableOf(int category);

}  // namespace kanzaro
