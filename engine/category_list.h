// The one list of categories, in the order of the category list; every count the
// engine uses and every category's name in code are derived from it here. A new
// category is a file under engine/categories/, its line in the list and its name.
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

// The categories by name, for code that picks one (tests, benchmarks, the CLI);
// their units are named in each category's file (`volume::kUsGal`).
namespace categories {
// clang-format off
enum Category : int {
    kLength, kArea, kVolume, kForce, kPressure, kMoment, kTime, kAngle, kDensity, kUnitWeight,
    kViscosity, kKinematicViscosity, kTemperature
};
// clang-format on
}  // namespace categories

// In the order of the names above.
inline constexpr CategoryData kCategoryList[] = {
    categories::kLengthData,              // 長さ
    categories::kAreaData,                // 面積
    categories::kVolumeData,              // 体積
    categories::kForceData,               // 力・重量
    categories::kPressureData,            // 圧力・応力
    categories::kMomentData,              // モーメント・トルク
    categories::kTimeData,                // 時間
    categories::kAngleData,               // 角度
    categories::kDensityData,             // 密度
    categories::kUnitWeightData,          // 単位体積当りの重量
    categories::kViscosityData,           // 粘度
    categories::kKinematicViscosityData,  // 動粘度
    categories::kTemperatureData,         // 温度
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

// Temperature, the one category converted by formulas, comes last: right after
// the factor categories, and the last name, so that every category has one.
// The one place that says so.
static_assert(categories::kTemperature == kFactorCategoryCount &&
                  categories::kTemperature == kCategoryCount - 1,
              "exactly one category, the last, converts by formulas");
static_assert(kCategoryList[categories::kTemperature].UnitCount() == 3,
              "the temperature formulas know three units");

}  // namespace kanzaro
