// The category 粘度 (dynamic viscosity): unit names, the listed factor table and
// each unit's exact definition in Pa･s.
#pragma once

#include "engine/categories/defining_constants.h"
#include "engine/category_types.h"

namespace kanzaro::categories {

// clang-format off
inline constexpr UnitName kViscosityUnits[] = {  // 粘度
    {"g/cm･s",  "g/cm.s",    {"g/cm·s"}},
    {"kg/m･s",  "kg/m.s",    {"kg/m·s"}},
    {"kg/m･h",  "kg/m.h",    {"kg/m·h"}},
    {"P",         "P",         {"poise"}},
    {"cP",        "cP",        {"centipoise", "mPa.s", "mPa·s"}},
    {"Pa･s",    "Pa.s",      {"Pa·s"}},
    {"lb/ft･s", "lb/ft.s",   {"lb/ft·s"}},
    {"lb/ft･h", "lb/ft.h",   {"lb/ft·h"}},
};

// Each unit's exact value in Pa･s. The poise is 1 g/(cm s) = 0.1 Pa･s (NIST SP 811,
// appendix B.8); the pound units use the avoirdupois pound and the international foot.
inline constexpr UnitDefinition kViscosityDefinitions[] = {
    // unit       defined as    value in Pa･s
    /* g/cm･s  */ {"",          kMilli / kCenti},
    /* kg/m･s  */ {"",          1},
    /* kg/m･h  */ {"",          ExactValue(1) / kHour},
    /* P       */ {"1 g/cm･s",  ExactValue::Decimal("0.1")},
    /* cP      */ {"0.01 P",    kMilli},
    /* Pa･s    */ {"",          1},
    /* lb/ft･s */ {"",          kPound / kFoot},
    /* lb/ft･h */ {"",          kPound / kFoot / kHour},
};

// Row = source unit, column = target unit. The entries keep the digits they were
// issued with, each rounded on its own, so a row and its mirror column only
// roughly cancel.
// Columns: g/cm･s, kg/m･s, kg/m･h, P,
//          cP, Pa･s, lb/ft･s, lb/ft･h
inline constexpr double kViscosityFactors[8][8] = {
    // from g/cm･s
    {1,           0.1,         360,         1,
     100,         0.1,         0.067195767, 241.9047619},
    // from kg/m･s
    {10,          1,           3600,        10,
     1000,        1,           0.671957672, 2419.047619},
    // from kg/m･h
    {0.002777778, 0.000277778, 1,           0.002777778,
     0.277777778, 0.000277778, 0.000186655, 0.671957672},
    // from P
    {1,           0.1,         360,         1,
     100,         0.1,         0.067195767, 241.9047619},
    // from cP
    {0.01,        0.001,       3.6,         0.01,
     1,           0.001,       0.000671958, 2.419047619},
    // from Pa･s
    {10,          1,           3600,        10,
     1000,        1,           0.671957672, 2419.047619},
    // from lb/ft･s
    {14.88188976, 1.488188976, 5357.480315, 14.88188976,
     1488.188976, 1.488188976, 1,           3600},
    // from lb/ft･h
    {0.004133858, 0.000413386, 1.488188976, 0.004133858,
     0.413385827, 0.000413386, 0.000277778, 1},
};
// clang-format on

inline constexpr std::array<FactorRow, 8> kViscosityRows = FactorRowsOf(kViscosityFactors);
inline constexpr CategoryData kViscosityData = FactorCategory(
    "粘度", "viscosity", kViscosityUnits, "Pa･s", kViscosityDefinitions, kViscosityRows);

// The units by name, in the order of kViscosityUnits.
// clang-format off
namespace viscosity {
enum Unit : int {
    kGPerCmS, kKgPerMS, kKgPerMH, kP, kCP, kPaS, kLbPerFtS, kLbPerFtH
};
}  // namespace viscosity
// clang-format on
static_assert(viscosity::kLbPerFtH + 1 == std::size(kViscosityUnits), "a name for every unit");

}  // namespace kanzaro::categories
