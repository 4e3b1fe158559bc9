// The fixed vocabulary of the converter: 13 categories and their ordered units.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kanzaro {

// One unit as the lists show it (UTF-8) and as scripts may spell it (ASCII).
struct UnitName {
  std::string_view text;
  std::string_view ascii;
};

// A category of quantities; its index is its position in the catalogue and a
// unit's index is its position in `units`, for the source and target lists alike.
struct UnitCategory {
  std::string_view name;   // display name, UTF-8
  std::string_view ascii;  // ASCII spelling for scripts, e.g. "length"
  std::span<const UnitName> units;

  constexpr int UnitCount() const { return static_cast<int>(units.size()); }
};

// Units per category, in catalogue order; the catalogue and the factor tables
// are both checked against it at compile time.
inline constexpr int kUnitCounts[] = {8, 5, 7, 6, 15, 7, 4, 3, 6, 7, 8, 8, 3};

// Read-only access to the 13 categories, in the order of the category list.
class UnitCatalogue {
 public:
  static constexpr int kCategoryCount = 13;
  static constexpr int kTemperature = 12;  // the one category converted by formulas

  static std::span<const UnitCategory> Categories();
  // Precondition: 0 <= index < kCategoryCount.
  static const UnitCategory& Category(int index);
  static bool IsCategoryIndex(int index) { return index >= 0 && index < kCategoryCount; }
};

}  // namespace kanzaro
