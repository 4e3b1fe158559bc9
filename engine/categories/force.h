// The category 力・重量 (force and weight): unit names, the listed factor table and
// each unit's exact definition in N.
#pragma once

#include "engine/categories/defining_constants.h"
#include "engine/category_types.h"

namespace kanzaro::categories {

// clang-format off
inline constexpr UnitName kForceUnits[] = {  // 力・重量
    {"gf",  "gf"},
    {"kgf", "kgf",       {"kp"}},
    {"tf",  "tf"},
    {"N",   "N",         {"newton"}},
    {"kN",  "kN"},
    {"lbf", "lbf"},
};

// Each unit's exact value in N. The gravitational units are a mass under the
// standard gravity 9.80665 m/s2 (NIST SP 811, appendix B.8: kilogram-force,
// pound-force); the pound is the avoirdupois pound of 0.45359237 kg.
inline constexpr UnitDefinition kForceDefinitions[] = {
    // unit   defined as                     value in N
    /* gf  */ {"1 g x 9.80665 m/s2",          kMilli * kKilogramForce},
    /* kgf */ {"1 kg x 9.80665 m/s2",         kKilogramForce},
    /* tf  */ {"1000 kgf",                    1000 * kKilogramForce},  // the tonne-force
    /* N   */ {"",                            1},
    /* kN  */ {"",                            1000},
    /* lbf */ {"0.45359237 kg x 9.80665 m/s2", kPoundForce},
};

// Row = source unit, column = target unit. The entries keep the digits they were
// issued with, each rounded on its own, so a row and its mirror column only
// roughly cancel.
// Columns: gf, kgf, tf, N, kN, lbf
inline constexpr double kForceFactors[6][6] = {
    // from gf
    {1,           0.001,       0.000001,    0.00980665, 9.80665E-06, 0.002204586},
    // from kgf
    {1000,        1,           0.001,       9.80665,    0.00980665,  2.204585538},
    // from tf
    {1000000,     1000,        1,           9806.65,    9.80665,     2204.585538},
    // from N
    {101.9716213, 0.101971621, 0.000101972, 1,          0.001,       0.224805162},
    // from kN
    {101971.6213, 101.9716213, 0.101971621, 1000,       1,           224.8051616},
    // from lbf
    {453.6,       0.4536,      0.0004536,   4.44829644, 0.004448296, 1},
};
// clang-format on

inline constexpr std::array<FactorRow, 6> kForceRows = FactorRowsOf(kForceFactors);
inline constexpr CategoryData kForceData =
    FactorCategory("力・重量", "force", kForceUnits, "N", kForceDefinitions, kForceRows);

// The units by name, in the order of kForceUnits.
// clang-format off
namespace force { enum Unit : int { kGf, kKgf, kTf, kN, kKN, kLbf }; }
// clang-format on
static_assert(force::kLbf + 1 == std::size(kForceUnits), "a name for every unit");

}  // namespace kanzaro::categories
