// The category 動粘度 (kinematic viscosity): unit names, the listed factor table and
// each unit's exact definition in m2/s.
#pragma once

#include "engine/categories/defining_constants.h"
#include "engine/category_types.h"

namespace kanzaro::categories {

// clang-format off
inline constexpr UnitName kKinematicViscosityUnits[] = {  // 動粘度
    {"mm2/s", "mm2/s",     {"mm²/s"}},
    {"cm2/s", "cm2/s",     {"cm²/s"}},
    {"m2/s",  "m2/s",      {"m²/s"}},
    {"m2/h",  "m2/h",      {"m²/h"}},
    {"St",    "St",        {"stokes"}},
    {"cSt",   "cSt",       {"centistokes"}},
    {"ft2/s", "ft2/s",     {"ft²/s"}},
    {"ft2/h", "ft2/h",     {"ft²/h"}},
};

// Each unit's exact value in m2/s. The stokes is 1 cm2/s = 0.0001 m2/s (NIST SP 811,
// appendix B.8); the foot is the international foot.
inline constexpr UnitDefinition kKinematicViscosityDefinitions[] = {
    // unit     defined as    value in m2/s
    /* mm2/s */ {"",          Square(kMilli)},
    /* cm2/s */ {"",          Square(kCenti)},
    /* m2/s  */ {"",          1},
    /* m2/h  */ {"",          ExactValue(1) / kHour},
    /* St    */ {"1 cm2/s",   Square(kCenti)},
    /* cSt   */ {"0.01 St",   Square(kMilli)},
    /* ft2/s */ {"",          Square(kFoot)},
    /* ft2/h */ {"",          Square(kFoot) / kHour},
};

// Row = source unit, column = target unit. The entries keep the digits they were
// issued with, each rounded on its own, so a row and its mirror column only
// roughly cancel.
// Columns: mm2/s, cm2/s, m2/s, m2/h,
//          St, cSt, ft2/s, ft2/h
inline constexpr double kKinematicViscosityFactors[8][8] = {
    // from mm2/s
    {1,           0.01,        0.000001,    0.0036,
     0.01,        1,           1.07639E-05, 0.038750078},
    // from cm2/s
    {100,         1,           0.0001,      0.36,
     1,           100,         0.001076391, 3.87500775},
    // from m2/s
    {1000000,     10000,       1,           3600,
     10000,       1000000,     10.76391042, 38750.0775},
    // from m2/h
    {277.7777778, 2.777777778, 0.000277778, 1,
     2.777777778, 277.7777778, 0.002989975, 10.76391042},
    // from St
    {100,         1,           0.0001,      0.36,
     1,           100,         0.001076391, 3.87500775},
    // from cSt
    {1,           0.01,        0.000001,    0.0036,
     0.01,        1,           1.07639E-05, 0.038750078},
    // from ft2/s
    {92903.04,    929.0304,    0.09290304,  334.450944,
     929.0304,    92903.04,    1,           3600},
    // from ft2/h
    {25.8064,     0.258064,    2.58064E-05, 0.09290304,
     0.258064,    25.8064,     0.000277778, 1},
};
// clang-format on

inline constexpr std::array<FactorRow, 8> kKinematicViscosityRows =
    FactorRowsOf(kKinematicViscosityFactors);
inline constexpr CategoryData kKinematicViscosityData =
    FactorCategory("動粘度", "kinematic-viscosity", kKinematicViscosityUnits, "m2/s",
                   kKinematicViscosityDefinitions, kKinematicViscosityRows);

// The units by name, in the order of kKinematicViscosityUnits.
// clang-format off
namespace kinematic_viscosity {
enum Unit : int {
    kMm2PerS, kCm2PerS, kM2PerS, kM2PerH, kSt, kCSt, kFt2PerS, kFt2PerH
};
}  // namespace kinematic_viscosity
// clang-format on
static_assert(kinematic_viscosity::kFt2PerH + 1 == std::size(kKinematicViscosityUnits),
              "a name for every unit");

}  // namespace kanzaro::categories
