// The category 密度 (density): unit names, the listed factor table and
// each unit's exact definition in kg/m3.
#pragma once

#include "engine/categories/defining_constants.h"
#include "engine/category_types.h"

namespace kanzaro::categories {

// clang-format off
inline constexpr UnitName kDensityUnits[] = {  // 密度
    {"g/cm3",    "g/cm3",     {"g/cm³", "g/cc"}},
    {"kg/m3",    "kg/m3",     {"kg/m³"}},
    {"lb/in3",   "lb/in3",    {"lb/in³"}},
    {"lb/ft3",   "lb/ft3",    {"lb/ft³", "pcf"}},
    {"lb/bbl",   "lb/bbl"},
    {"lb/USgal", "lb/USgal",  {"lb/US gal", "lb/gal", "ppg"}},
};

// Each unit's exact value in kg/m3: a mass unit over a volume unit, with the
// avoirdupois pound of 0.45359237 kg and the volumes of the volume category.
inline constexpr UnitDefinition kDensityDefinitions[] = {
    // unit        defined as   value in kg/m3
    /* g/cm3    */ {"",         kMilli / Cube(kCenti)},
    /* kg/m3    */ {"",         1},
    /* lb/in3   */ {"",         kPound / Cube(kInch)},
    /* lb/ft3   */ {"",         kPound / Cube(kFoot)},
    /* lb/bbl   */ {"",         kPound / kBarrel},
    /* lb/USgal */ {"",         kPound / kUsGallon},
};

// Row = source unit, column = target unit. The entries keep the digits they were
// issued with, each rounded on its own, so a row and its mirror column only
// roughly cancel.
// Columns: g/cm3, kg/m3, lb/in3, lb/ft3, lb/bbl, lb/USgal
inline constexpr double kDensityFactors[6][6] = {
    // from g/cm3
    {1,           1000,        0.036126684, 62.42691048, 350.4905466, 8.344381294},
    // from kg/m3
    {0.001,       1,           3.61267E-05, 0.06242691,  0.350490547, 0.008344381},
    // from lb/in3
    {27.68037032, 27680.37032, 1,           1728,        9703,        231.0238095},
    // from lb/ft3
    {0.016018733, 16.01873282, 0.000578704, 1,           5.614,       0.133666667},
    // from lb/bbl
    {0.002853144, 2.853144,    0.000103061, 0.178126113, 1,           0.023809524},
    // from lb/USgal
    {0.11984112,  119.84112,   0.004328558, 7.481296758, 42,          1},
};
// clang-format on

inline constexpr std::array<FactorRow, 6> kDensityRows = FactorRowsOf(kDensityFactors);
inline constexpr CategoryData kDensityData =
    FactorCategory("密度", "density", kDensityUnits, "kg/m3", kDensityDefinitions, kDensityRows);

// The units by name, in the order of kDensityUnits.
// clang-format off
namespace density {
enum Unit : int {
    kGPerCm3, kKgPerM3, kLbPerIn3, kLbPerFt3, kLbPerBbl, kLbPerUsGal
};
}  // namespace density
// clang-format on
static_assert(density::kLbPerUsGal + 1 == std::size(kDensityUnits), "a name for every unit");

}  // namespace kanzaro::categories
