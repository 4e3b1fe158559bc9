// The category 単位体積当りの重量 (weight per unit volume): unit names, the listed factor table and
// each unit's exact definition in N/m3.
#pragma once

#include "engine/categories/defining_constants.h"
#include "engine/category_types.h"

namespace kanzaro::categories {

// clang-format off
inline constexpr UnitName kUnitWeightUnits[] = {  // 単位体積当りの重量
    {"gf/cm3",    "gf/cm3",    {"gf/cm³"}},
    {"kgf/m3",    "kgf/m3",    {"kgf/m³"}},
    {"lbf/in3",   "lbf/in3",   {"lbf/in³"}},
    {"lbf/ft3",   "lbf/ft3",   {"lbf/ft³"}},
    {"lbf/bbl",   "lbf/bbl"},
    {"lbf/USgal", "lbf/USgal", {"lbf/US gal", "lbf/gal"}},
    {"N/m3",      "N/m3",      {"N/m³"}},
};

// Each unit's exact value in N/m3: a force unit of the force category over a
// volume unit of the volume category.
inline constexpr UnitDefinition kUnitWeightDefinitions[] = {
    // unit         defined as   value in N/m3
    /* gf/cm3    */ {"",         kMilli * kKilogramForce / Cube(kCenti)},
    /* kgf/m3    */ {"",         kKilogramForce},
    /* lbf/in3   */ {"",         kPoundForce / Cube(kInch)},
    /* lbf/ft3   */ {"",         kPoundForce / Cube(kFoot)},
    /* lbf/bbl   */ {"",         kPoundForce / kBarrel},
    /* lbf/USgal */ {"",         kPoundForce / kUsGallon},
    /* N/m3      */ {"",         1},
};

// Row = source unit, column = target unit. The entries keep the digits they were
// issued with, each rounded on its own, so a row and its mirror column only
// roughly cancel.
// Columns: gf/cm3, kgf/m3, lbf/in3, lbf/ft3, lbf/bbl, lbf/USgal, N/m3
inline constexpr double kUnitWeightFactors[7][7] = {
    // from gf/cm3
    {1,           1000,        0.036126684, 62.42691048, 350.4905466, 8.344381294, 9806.65},
    // from kgf/m3
    {0.001,       1,           3.61267E-05, 0.06242691,  0.350490547, 0.008344381, 9.80665},
    // from lbf/in3
    {27.68037032, 27680.37032, 1,           1728,        9703,        231.0238095, 271451.7036},
    // from lbf/ft3
    {0.016018733, 16.01873282, 0.000578704, 1,           5.614,       0.133666667, 157.0901063},
    // from lbf/bbl
    {0.002853144, 2.853144,    0.000103061, 0.178126113, 1,           0.023809524, 27.97978461},
    // from lbf/USgal
    {0.11984112,  119.84112,   0.004328558, 7.481296758, 42,          1,           1175.239919},
    // from N/m3
    {0.000101972, 0.101971621, 3.6839E-06,  0.006365773, 0.035740089, 0.00085089,  1},
};
// clang-format on

inline constexpr std::array<FactorRow, 7> kUnitWeightRows = FactorRowsOf(kUnitWeightFactors);
inline constexpr CategoryData kUnitWeightData =
    FactorCategory("単位体積当りの重量", "unit-weight", kUnitWeightUnits, "N/m3",
                   kUnitWeightDefinitions, kUnitWeightRows);

// The units by name, in the order of kUnitWeightUnits.
// clang-format off
namespace unit_weight {
enum Unit : int {
    kGfPerCm3, kKgfPerM3, kLbfPerIn3, kLbfPerFt3, kLbfPerBbl, kLbfPerUsGal, kNPerM3
};
}  // namespace unit_weight
// clang-format on
static_assert(unit_weight::kNPerM3 + 1 == std::size(kUnitWeightUnits), "a name for every unit");

}  // namespace kanzaro::categories
