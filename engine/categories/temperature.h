// Category 12 温度 (temperature): unit names only. Temperatures convert by
// formulas, not by factors, and have no definitions here.
#pragma once

#include "engine/category_types.h"

namespace kanzaro::categories {

// clang-format off
inline constexpr UnitName kTemperatureUnits[] = {  // 12 温度
    {"ﾟC", "degC",      {"°C", "℃"}},
    {"ﾟF", "degF",      {"°F", "℉"}},
    {"K",    "K",         {"kelvin"}},
};
// clang-format on

inline constexpr CategoryData kTemperature =
    FormulaCategory("温度", "temperature", kTemperatureUnits);

}  // namespace kanzaro::categories
