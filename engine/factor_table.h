// The listed factor tables of the categories 0 to kFactorCategoryCount - 1, used
// with exactly the digits they were issued with.
#pragma once

#include "engine/category_list.h"
#include "engine/category_types.h"

namespace kanzaro {

// Precondition: 0 <= category < kFactorCategoryCount.
constexpr const FactorTable& FactorTableOf(int category) { return kCategoryList[category].factors; }

}  // namespace kanzaro
