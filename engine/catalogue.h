// The fixed vocabulary of the converter, read-only: a view of the category list.
#pragma once

#include <span>
#include <string_view>

#include "engine/category_list.h"
#include "engine/category_types.h"

namespace kanzaro {

// A category of quantities as the list holds it; its index is its position in
// the catalogue and a unit's index is its position in `units`, for the source
// and target lists alike. Code names them as `categories::kVolume` and
// `categories::volume::kUsGal`.
using UnitCategory = CategoryData;

// Read-only access to the categories, in the order of the category list.
class UnitCatalogue {
 public:
  static constexpr int kCategoryCount = kanzaro::kCategoryCount;
  static constexpr int kTemperature = categories::kTemperature;  // converted by formulas
  // Ordered pairs of units, each unit with itself included, of the categories
  // converted by factors: the entries of all factor tables.
  static constexpr int kFactorPairCount = [] {
    int pairs = 0;
    for (int c = 0; c < kFactorCategoryCount; ++c) pairs += kUnitCounts[c] * kUnitCounts[c];
    return pairs;
  }();

  static std::span<const UnitCategory> Categories();
  // Precondition: 0 <= index < kCategoryCount.
  static const UnitCategory& Category(int index);
  static bool IsCategoryIndex(int index) { return index >= 0 && index < kCategoryCount; }
};

}  // namespace kanzaro
