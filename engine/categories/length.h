// The category 長さ (length): unit names, the listed factor table and
// each unit's exact definition in m.
#pragma once

#include "engine/categories/defining_constants.h"
#include "engine/category_types.h"

namespace kanzaro::categories {

// clang-format off
inline constexpr UnitName kLengthUnits[] = {  // 長さ
    {"mm",   "mm"},
    {"cm",   "cm"},
    {"m",    "m"},
    {"km",   "km"},
    {"in",   "in",        {"inch"}},
    {"ft",   "ft",        {"foot", "feet"}},
    {"yd",   "yd",        {"yard"}},
    {"mile", "mile",      {"mi"}},
};

// Each unit's exact value in m. The inch is the international inch of 1959,
// 2.54 cm exactly (NIST SP 811, appendix B.8); foot, yard and mile follow from it.
inline constexpr UnitDefinition kLengthDefinitions[] = {
    // unit    defined as    value in m
    /* mm   */ {"",          kMilli},
    /* cm   */ {"",          kCenti},
    /* m    */ {"",          1},
    /* km   */ {"",          1000},
    /* in   */ {"2.54 cm",   kInch},
    /* ft   */ {"12 in",     kFoot},
    /* yd   */ {"3 ft",      3 * kFoot},
    /* mile */ {"5280 ft",   5280 * kFoot},  // the international mile
};

// Row = source unit, column = target unit. The entries keep the digits they were
// issued with, each rounded on its own, so a row and its mirror column only
// roughly cancel.
// Columns: mm, cm, m, km, in, ft, yd, mile
inline constexpr double kLengthFactors[8][8] = {
    // from mm
    {1,       0.1,      0.001,    0.000001,  0.039370079, 0.00328084,  0.001093613, 6.21371E-07},
    // from cm
    {10,      1,        0.01,     0.00001,   0.393700787, 0.032808399, 0.010936133, 6.21371E-06},
    // from m
    {1000,    100,      1,        0.001,     39.37007874, 3.280839895, 1.093613298, 0.000621371},
    // from km
    {1000000, 100000,   1000,     1,         39370.07874, 3280.839895, 1093.613298, 0.621371192},
    // from in
    {25.4,    2.54,     0.0254,   0.0000254, 1,           0.083333333, 0.027777778, 1.57828E-05},
    // from ft
    {304.8,   30.48,    0.3048,   0.0003048, 12,          1,           0.333333333, 0.000189394},
    // from yd
    {914.4,   91.44,    0.9144,   0.0009144, 36,          3,           1,           0.000568182},
    // from mile
    {1609344, 160934.4, 1609.344, 1.609344,  63360,       5280,        1760,        1},
};
// clang-format on

inline constexpr std::array<FactorRow, 8> kLengthRows = FactorRowsOf(kLengthFactors);
inline constexpr CategoryData kLengthData =
    FactorCategory("長さ", "length", kLengthUnits, "m", kLengthDefinitions, kLengthRows);

// The units by name, in the order of kLengthUnits.
// clang-format off
namespace length { enum Unit : int { kMm, kCm, kM, kKm, kIn, kFt, kYd, kMile }; }
// clang-format on
static_assert(length::kMile + 1 == std::size(kLengthUnits), "a name for every unit");

}  // namespace kanzaro::categories
