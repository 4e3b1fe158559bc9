// Conversion factors of the time, angle and density categories.
#include <iterator>

#include "engine/catalogue.h"
#include "engine/tables/factor_tables.h"

namespace kanzaro::tables {
namespace {

// Row = source unit, column = target unit, both in catalogue order. The entries
// are kept with the digits they were issued with: each is rounded on its own, so a
// row and its mirror column only roughly cancel.
// clang-format off

// 6 時間 (time).
// Columns: 秒(s), 分(min), 時(h), 日(d)
constexpr double kTimeFactors[4][4] = {
    // from 秒(s)
    {1,     0.016666667, 0.000277778, 1.15741E-05},
    // from 分(min)
    {60,    1,           0.016666667, 0.000694444},
    // from 時(h)
    {3600,  60,          1,           0.041666667},
    // from 日(d)
    {86400, 1440,        24,          1},
};
static_assert(std::size(kTimeFactors) == kUnitCounts[6]);

// 7 角度 (plane angle).
// Columns: deg, rad, grad
constexpr double kAngleFactors[3][3] = {
    // from deg
    {1,           0.017453293, 1.111111111},
    // from rad
    {57.29577951, 1,           63.66197724},
    // from grad
    {0.9,         0.015707963, 1},
};
static_assert(std::size(kAngleFactors) == kUnitCounts[7]);

// 8 密度 (density).
// Columns: g/cm3, kg/m3, lb/in3, lb/ft3, lb/bbl, lb/USgal
constexpr double kDensityFactors[6][6] = {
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
static_assert(std::size(kDensityFactors) == kUnitCounts[8]);

// clang-format on

}  // namespace

constinit const FactorTable kTime(kTimeFactors);
constinit const FactorTable kAngle(kAngleFactors);
constinit const FactorTable kDensity(kDensityFactors);

}  // namespace kanzaro::tables
