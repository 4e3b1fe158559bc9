// Conversion factors of the length, area and volume categories.
#include <iterator>

#include "engine/catalogue.h"
#include "engine/tables/factor_tables.h"

namespace kanzaro::tables {
namespace {

// Row = source unit, column = target unit, both in catalogue order. The entries
// are kept with the digits they were issued with: each is rounded on its own, so a
// row and its mirror column only roughly cancel.
// clang-format off

// 0 長さ (length).
// Columns: mm, cm, m, km, in, ft, yd, mile
constexpr double kLengthFactors[8][8] = {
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
static_assert(std::size(kLengthFactors) == kUnitCounts[0]);

// 1 面積 (area).
// Columns: mm2, cm2, m2, in2, ft2
constexpr double kAreaFactors[5][5] = {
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
static_assert(std::size(kAreaFactors) == kUnitCounts[1]);

// 2 体積 (volume).
// Columns: mm3, cm3, m3, in3, ft3, bbl, US gal
constexpr double kVolumeFactors[7][7] = {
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
static_assert(std::size(kVolumeFactors) == kUnitCounts[2]);

// clang-format on

}  // namespace

constinit const FactorTable kLength(kLengthFactors);
constinit const FactorTable kArea(kAreaFactors);
constinit const FactorTable kVolume(kVolumeFactors);

}  // namespace kanzaro::tables
