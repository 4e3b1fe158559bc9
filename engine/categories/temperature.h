// The category 温度 (temperature): unit names only. Temperatures convert by
// formulas, not by factors, and have no definitions here.
#pragma once

#include "engine/category_types.h"

namespace kanzaro::categories {

// clang-format off
inline constexpr UnitName kTemperatureUnits[] = {  // 温度
    {"ﾟC", "degC",      {"°C", "℃"}},
    {"ﾟF", "degF",      {"°F", "℉"}},
    {"K",    "K",         {"kelvin"}},
};
// clang-format on

inline constexpr CategoryData kTemperatureData =
    FormulaCategory("温度", "temperature", kTemperatureUnits);

// The units by name, in the order of kTemperatureUnits.
// clang-format off
namespace temperature { enum Unit : int { kCelsius, kFahrenheit, kKelvin }; }
// clang-format on
static_assert(temperature::kKelvin + 1 == std::size(kTemperatureUnits), "a name for every unit");

}  // namespace kanzaro::categories
