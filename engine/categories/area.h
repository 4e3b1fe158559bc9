// The category 面積 (area): unit names, the listed factor table and
// each unit's exact definition in m2.
#pragma once

#include "engine/categories/defining_constants.h"
#include "engine/category_types.h"

namespace kanzaro::categories {

// clang-format off
inline constexpr UnitName kAreaUnits[] = {  // 面積
    {"mm2", "mm2",       {"mm²"}},
    {"cm2", "cm2",       {"cm²"}},
    {"m2",  "m2",        {"m²"}},
    {"in2", "in2",       {"in²", "sq in"}},
    {"ft2", "ft2",       {"ft²", "sq ft"}},
};

// Each unit's exact value in m2: squares of the length units.
inline constexpr UnitDefinition kAreaDefinitions[] = {
    // unit   defined as   value in m2
    /* mm2 */ {"",         Square(kMilli)},
    /* cm2 */ {"",         Square(kCenti)},
    /* m2  */ {"",         1},
    /* in2 */ {"",         Square(kInch)},
    /* ft2 */ {"144 in2",  Square(kFoot)},
};

// Row = source unit, column = target unit. The entries keep the digits they were
// issued with, each rounded on its own, so a row and its mirror column only
// roughly cancel.
// Columns: mm2, cm2, m2, in2, ft2
inline constexpr double kAreaFactors[5][5] = {
    // from mm2
    {1,        0.01,     0.000001,   0.001550003, 1.07639E-05},
    // from cm2
    {100,      1,        0.0001,     0.15500031,  0.001076391},
    // from m2
    {1000000,  10000,    1,          1550.0031,   10.76391042},
    // from in2
    {645.16,   6.4516,   0.00064516, 1,           0.006944444},
    // from ft2
    {92903.04, 929.0304, 0.09290304, 144,         1},
};
// clang-format on

inline constexpr std::array<FactorRow, 5> kAreaRows = FactorRowsOf(kAreaFactors);
inline constexpr CategoryData kAreaData =
    FactorCategory("面積", "area", kAreaUnits, "m2", kAreaDefinitions, kAreaRows);

// The units by name, in the order of kAreaUnits.
// clang-format off
namespace area { enum Unit : int { kMm2, kCm2, kM2, kIn2, kFt2 }; }
// clang-format on
static_assert(area::kFt2 + 1 == std::size(kAreaUnits), "a name for every unit");

}  // namespace kanzaro::categories
