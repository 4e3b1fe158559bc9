// The catalogue as the category list holds it; the names themselves live in
// engine/categories/.
#include "engine/catalogue.h"

#include <array>

namespace kanzaro {
namespace {

constexpr std::array<UnitCategory, kCategoryCount> kCategories = [] {
  std::array<UnitCategory, kCategoryCount> categories{};
  for (int i = 0; i < kCategoryCount; ++i) {
    const CategoryData& data = kCategoryList[i];
    categories[i] = {data.name, data.ascii, data.units};
  }
  return categories;
}();

}  // namespace

std::span<const UnitCategory> UnitCatalogue::Categories() { return kCategories; }

const UnitCategory& UnitCatalogue::Category(int index) { return kCategories[index]; }

}  // namespace kanzaro
