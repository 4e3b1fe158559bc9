// Square tables of conversion factors, one for each of the categories 0 to 11.
#pragma once

#include <span>

namespace kanzaro {

// Entry j of the row of source unit i converts a value in unit i to unit j:
// value_in_j = value_in_i * row[j].
using FactorRow = std::span<const double>;

class FactorTable {
 public:
  constexpr FactorTable(const double* entries, int size) : entries_(entries), size_(size) {}

  constexpr int Size() const { return size_; }
  // Precondition: 0 <= source < Size().
  constexpr FactorRow Row(int source) const {
    return FactorRow(entries_ + static_cast<std::ptrdiff_t>(source) * size_,
                     static_cast<std::size_t>(size_));
  }

 private:
  const double* entries_;
  int size_;
};

// Number of categories that convert by a factor table (0 to 11).
inline constexpr int kFactorCategoryCount = 12;

// Precondition: 0 <= category < kFactorCategoryCount.
const FactorTable& FactorTableOf(int category);

}  // namespace kanzaro
