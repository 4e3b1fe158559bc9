// The fixed vocabulary of the converter: 13 categories and their ordered units.
#pragma once

#include <span>
#include <string_view>

#include "engine/category_list.h"
#include "engine/category_types.h"

namespace kanzaro {

// A category of quantities; its index is its position in the catalogue and a
// unit's index is its position in `units`, for the source and target lists alike.
struct UnitCategory {
  std::string_view name;   // display name, UTF-8
  std::string_view ascii;  // ASCII spelling for scripts, e.g. "length"
  std::span<const UnitName> units;

  constexpr int UnitCount() const { return static_cast<int>(units.size()); }
};

// Read-only access to the 13 categories, in the order of the category list.
class UnitCatalogue {
 public:
  static constexpr int kCategoryCount = kanzaro::kCategoryCount;
  static constexpr int kTemperature = kTemperatureCategory;  // converted by formulas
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
