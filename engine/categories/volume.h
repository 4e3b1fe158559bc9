// The category 体積 (volume): unit names, the listed factor table and
// each unit's exact definition in m3.
#pragma once

#include "engine/categories/defining_constants.h"
#include "engine/category_types.h"

namespace kanzaro::categories {

// clang-format off
inline constexpr UnitName kVolumeUnits[] = {  // 体積
    {"mm3",    "mm3",       {"mm³"}},
    {"cm3",    "cm3",       {"cm³", "cc", "mL"}},
    {"m3",     "m3",        {"m³"}},
    {"in3",    "in3",       {"in³", "cu in"}},
    {"ft3",    "ft3",       {"ft³", "cu ft"}},
    {"bbl",    "bbl",       {"barrel"}},
    {"US gal", "USgal",     {"gal", "US gallon"}},
};

// Each unit's exact value in m3. The US gallon is 231 in3 (NIST Handbook 44,
// appendix C); the barrel is the petroleum barrel of 42 US gallons (NIST SP 811,
// appendix B.8).
inline constexpr UnitDefinition kVolumeDefinitions[] = {
    // unit      defined as     value in m3
    /* mm3    */ {"",           Cube(kMilli)},
    /* cm3    */ {"",           Cube(kCenti)},
    /* m3     */ {"",           1},
    /* in3    */ {"",           Cube(kInch)},
    /* ft3    */ {"1728 in3",   Cube(kFoot)},
    /* bbl    */ {"42 US gal",  kBarrel},
    /* US gal */ {"231 in3",    kUsGallon},
};

// Row = source unit, column = target unit. The entries keep the digits they were
// issued with, each rounded on its own, so a row and its mirror column only
// roughly cancel.
// Columns: mm3, cm3, m3, in3, ft3, bbl, US gal
inline constexpr double kVolumeFactors[7][7] = {
    // from mm3
    {1,           0.001,       0.000000001, 6.10237E-05, 3.53147E-08, 6.29E-09,    2.642E-07},
    // from cm3
    {1000,        1,           0.000001,    0.061023744, 3.53147E-05, 0.00000629,  0.0002642},
    // from m3
    {1000000000,  1000000,     1,           61023.74409, 35.31466672, 6.29,        264.2},
    // from in3
    {16387.064,   16.387064,   1.63871E-05, 1,           0.000578704, 0.000103061, 0.004328558},
    // from ft3
    {28316846.59, 28316.84659, 0.028316847, 1728,        1,           0.178126113, 7.481296758},
    // from bbl
    {158982511.9, 158982.5119, 0.158982512, 9703,        5.614,       1,           42},
    // from US gal
    {3785011.355, 3785.011355, 0.003785011, 231.0238095, 0.133666667, 0.023809524, 1},
};
// clang-format on

inline constexpr std::array<FactorRow, 7> kVolumeRows = FactorRowsOf(kVolumeFactors);
inline constexpr CategoryData kVolumeData =
    FactorCategory("体積", "volume", kVolumeUnits, "m3", kVolumeDefinitions, kVolumeRows);

// The units by name, in the order of kVolumeUnits.
// clang-format off
namespace volume { enum Unit : int { kMm3, kCm3, kM3, kIn3, kFt3, kBbl, kUsGal }; }
// clang-format on
static_assert(volume::kUsGal + 1 == std::size(kVolumeUnits), "a name for every unit");

}  // namespace kanzaro::categories
