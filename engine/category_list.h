// The one list of categories, in the order of the category list; every count the
// engine uses is derived from it here. A new category is a file under
// engine/categories/ and one line below.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/categories/angle.h"
#include "engine/categories/area.h"
#include "engine/categories/density.h"
#include "engine/categories/force.h"
#include "engine/categories/kinematic_viscosity.h"
#include "engine/categories/length.h"
#include "engine/categories/moment.h"
#include "engine/categories/pressure.h"
#include "engine/categories/temperature.h"
#include "engine/categories/time.h"
#include "engine/categories/unit_weight.h"
#include "engine/categories/viscosity.h"
#include "engine/categories/volume.h"
#include "engine/category_types.h"

namespace kanzaro {

inline constexpr CategoryData kCategoryList[] = {
    categories::kLength,              // 0 長さ
    categories::kArea,                // 1 面積
    categories::kVolume,              // 2 体積
    categories::kForce,               // 3 力・重量
    categories::kPressure,            // 4 圧力・応力
    categories::kMoment,              // 5 モーメント・トルク
    categories::kTime,                // 6 時間
    categories::kAngle,               // 7 角度
    categories::kDensity,             // 8 密度
    categories::kUnitWeight,          // 9 単位体積当りの重量
    categories::kViscosity,           // 10 粘度
    categories::kKinematicViscosity,  // 11 動粘度
    categories::kTemperature,         // 12 温度
};

inline constexpr int kCategoryCount = static_cast<int>(std::size(kCategoryList));

// Units per category, in list order.
inline constexpr std::array<int, kCategoryCount> kUnitCounts = [] {
  std::array<int, kCategoryCount> counts{};
  for (int i = 0; i < kCategoryCount; ++i) counts[i] = kCategoryList[i].UnitCount();
  return counts;
}();

inline constexpr std::size_t FactorTable::kMaxUnits =
    static_cast<std::size_t>(*std::max_element(kUnitCounts.begin(), kUnitCounts.end()));

// The categories with a factor table come first, so that one count bounds them.
inline constexpr int kFactorCategoryCount = static_cast<int>(
    std::find_if(std::begin(kCategoryList), std::end(kCategoryList),
                 [](const CategoryData& category) { return !category.HasFactorTable(); }) -
    std::begin(kCategoryList));

// The one category converted by formulas, right after the factor categories.
inline constexpr int kTemperatureCategory = kFactorCategoryCount;

static_assert(kTemperatureCategory == kCategoryCount - 1,
              "exactly one category, the last, converts by formulas");
static_assert(kCategoryList[kTemperatureCategory].UnitCount() == 3,
              "the temperature formulas know three units");

}  // namespace kanzaro
