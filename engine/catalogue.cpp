// The catalogue is the category list itself; the names live in engine/categories/.
#include "engine/catalogue.h"

namespace kanzaro {

std::span<const UnitCategory> UnitCatalogue::Categories() { return kCategoryList; }

const UnitCategory& UnitCatalogue::Category(int index) { return kCategoryList[index]; }

}  // namespace kanzaro
