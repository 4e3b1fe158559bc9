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

// The units by name, each found by its ASCII spelling.
namespace temperature {
inline constexpr int kCelsius = UnitPosition(kTemperatureUnits, "degC");
inline constexpr int kFahrenheit = UnitPosition(kTemperatureUnits, "degF");
inline constexpr int kKelvin = UnitPosition(kTemperatureUnits, "K");
}  // namespace temperature

}  // namespace kanzaro::categories
