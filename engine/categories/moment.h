// The category モーメント・トルク (moment and torque): unit names, the listed factor table and
// each unit's exact definition in N･m.
#pragma once

#include "engine/categories/defining_constants.h"
#include "engine/category_types.h"

namespace kanzaro::categories {

// clang-format off
inline constexpr UnitName kMomentUnits[] = {  // モーメント・トルク
    {"kgf･mm", "kgf.mm",    {"kgf·mm", "kgf-mm", "kgfmm"}},
    {"kgf･cm", "kgf.cm",    {"kgf·cm", "kgf-cm", "kgfcm"}},
    {"kgf･m",  "kgf.m",     {"kgf·m", "kgf-m", "kgfm"}},
    {"N･mm",   "N.mm",      {"N·mm", "N-mm", "Nmm"}},
    {"N･cm",   "N.cm",      {"N·cm", "N-cm", "Ncm"}},
    {"N･m",    "N.m",       {"N·m", "N-m", "Nm"}},
    {"kN･m",   "kN.m",      {"kN·m", "kN-m", "kNm"}},
};

// Each unit's exact value in N･m: a force unit (kgf = 9.80665 N) times a length unit.
inline constexpr UnitDefinition kMomentDefinitions[] = {
    // unit      defined as   value in N･m
    /* kgf･mm */ {"",         kKilogramForce * kMilli},
    /* kgf･cm */ {"",         kKilogramForce * kCenti},
    /* kgf･m  */ {"",         kKilogramForce},
    /* N･mm   */ {"",         kMilli},
    /* N･cm   */ {"",         kCenti},
    /* N･m    */ {"",         1},
    /* kN･m   */ {"",         1000},
};

// Row = source unit, column = target unit. The entries keep the digits they were
// issued with, each rounded on its own, so a row and its mirror column only
// roughly cancel.
// Columns: kgf･mm, kgf･cm, kgf･m, N･mm, N･cm, N･m, kN･m
inline constexpr double kMomentFactors[7][7] = {
    // from kgf･mm
    {1,           0.1,         0.001,       9.80665, 0.980665, 0.00980665, 9.80665E-06},
    // from kgf･cm
    {10,          1,           0.01,        98.0665, 9.80665,  0.0980665,  9.80665E-05},
    // from kgf･m
    {1000,        100,         1,           9806.65, 980.665,  9.80665,    0.00980665},
    // from N･mm
    {0.101971621, 0.010197162, 0.000101972, 1,       0.1,      0.001,      0.000001},
    // from N･cm
    {1.019716213, 0.101971621, 0.001019716, 10,      1,        0.01,       0.00001},
    // from N･m
    {101.9716213, 10.19716213, 0.101971621, 1000,    100,      1,          0.001},
    // from kN･m
    {101971.6213, 10197.16213, 101.9716213, 1000000, 100000,   1000,       1},
};
// clang-format on

inline constexpr std::array<FactorRow, 7> kMomentRows = FactorRowsOf(kMomentFactors);
inline constexpr CategoryData kMomentData = FactorCategory(
    "モーメント・トルク", "moment", kMomentUnits, "N･m", kMomentDefinitions, kMomentRows);

// The units by name, in the order of kMomentUnits.
// clang-format off
namespace moment { enum Unit : int { kKgfMm, kKgfCm, kKgfM, kNMm, kNCm, kNM, kKNM }; }
// clang-format on
static_assert(moment::kKNM + 1 == std::size(kMomentUnits), "a name for every unit");

}  // namespace kanzaro::categories
