// Conversion factors of the weight per unit volume, dynamic and kinematic viscosity categories.
#include <iterator>

#include "engine/catalogue.h"
#include "engine/tables/factor_tables.h"

namespace kanzaro::tables {
namespace {

// Row = source unit, column = target unit, both in catalogue order. The entries
// are kept with the digits they were issued with: each is rounded on its own, so a
// row and its mirror column only roughly cancel.
// clang-format off

// 9 単位体積当りの重量 (weight per unit volume).
// Columns: gf/cm3, kgf/m3, lbf/in3, lbf/ft3, lbf/bbl, lbf/USgal, N/m3
constexpr double kUnitWeightFactors[7][7] = {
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
static_assert(std::size(kUnitWeightFactors) == kUnitCounts[9]);

// 10 粘度 (dynamic viscosity).
// Columns: g/cm･s, kg/m･s, kg/m･h, P,
//          cP, Pa･s, lb/ft･s, lb/ft･h
constexpr double kViscosityFactors[8][8] = {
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
static_assert(std::size(kViscosityFactors) == kUnitCounts[10]);

// 11 動粘度 (kinematic viscosity).
// Columns: mm2/s, cm2/s, m2/s, m2/h,
//          St, cSt, ft2/s, ft2/h
constexpr double kKinematicViscosityFactors[8][8] = {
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
static_assert(std::size(kKinematicViscosityFactors) == kUnitCounts[11]);

// clang-format on

}  // namespace

constinit const FactorTable kUnitWeight(kUnitWeightFactors);
constinit const FactorTable kViscosity(kViscosityFactors);
constinit const FactorTable kKinematicViscosity(kKinematicViscosityFactors);

}  // namespace kanzaro::tables
