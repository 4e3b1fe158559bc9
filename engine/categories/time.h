// The category 時間 (time): unit names, the listed factor table and
// each unit's exact definition in s.
#pragma once

#include "engine/categories/defining_constants.h"
#include "engine/category_types.h"

namespace kanzaro::categories {

// clang-format off
inline constexpr UnitName kTimeUnits[] = {  // 時間
    {"秒(s)",   "s",         {"sec", "second"}},
    {"分(min)", "min",       {"minute"}},
    {"時(h)",   "h",         {"hr", "hour"}},
    {"日(d)",   "d",         {"day"}},
};

// Each unit's exact value in s (SI Brochure, 9th ed., Table 8). The day is the
// day of 24 h = 86400 s accepted for use with the SI, not a mean solar day: the
// table's 日(d) -> 秒(s) entry is 86400 exactly. No calendar units (month, year) occur.
inline constexpr UnitDefinition kTimeDefinitions[] = {
    // unit        defined as   value in s
    /* 秒(s)   */ {"",         1},
    /* 分(min) */ {"",         60},
    /* 時(h)   */ {"60 min",   kHour},
    /* 日(d)   */ {"24 h",     24 * kHour},
};

// Row = source unit, column = target unit. The entries keep the digits they were
// issued with, each rounded on its own, so a row and its mirror column only
// roughly cancel.
// Columns: 秒(s), 分(min), 時(h), 日(d)
inline constexpr double kTimeFactors[4][4] = {
    // from 秒(s)
    {1,     0.016666667, 0.000277778, 1.15741E-05},
    // from 分(min)
    {60,    1,           0.016666667, 0.000694444},
    // from 時(h)
    {3600,  60,          1,           0.041666667},
    // from 日(d)
    {86400, 1440,        24,          1},
};
// clang-format on

inline constexpr std::array<FactorRow, 4> kTimeRows = FactorRowsOf(kTimeFactors);
inline constexpr CategoryData kTimeData =
    FactorCategory("時間", "time", kTimeUnits, "s", kTimeDefinitions, kTimeRows);

// The units by name, in the order of kTimeUnits.
// clang-format off
namespace time { enum Unit : int { kSecond, kMinute, kHour, kDay }; }
// clang-format on
static_assert(time::kDay + 1 == std::size(kTimeUnits), "a name for every unit");

}  // namespace kanzaro::categories
