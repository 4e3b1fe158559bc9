// The category 圧力・応力 (pressure and stress): unit names, the listed factor table and
// each unit's exact definition in Pa.
#pragma once

#include "engine/categories/defining_constants.h"
#include "engine/category_types.h"

namespace kanzaro::categories {

// clang-format off
inline constexpr UnitName kPressureUnits[] = {  // 圧力・応力
    {"kgf/mm2", "kgf/mm2",   {"kgf/mm²"}},
    {"kgf/cm2", "kgf/cm2",   {"kgf/cm²"}},
    {"kgf/m2",  "kgf/m2",    {"kgf/m²"}},
    {"mmH2O",   "mmH2O",     {"mmAq"}},
    {"mH2O",    "mH2O",      {"mAq"}},
    {"N/mm2",   "N/mm2",     {"N/mm²"}},
    {"N/m2",    "N/m2",      {"N/m²"}},
    {"Pa",      "Pa"},
    {"kPa",     "kPa"},
    {"MPa",     "MPa"},
    {"lbf/in2", "lbf/in2",   {"psi", "lbf/in²"}},
    {"lbf/ft2", "lbf/ft2",   {"psf", "lbf/ft²"}},
    {"mmHg",    "mmHg"},
    {"mHg",     "mHg"},
    {"atm",     "atm"},
};

// Each unit's exact value in Pa (NIST SP 811, appendix B.8). The water and
// mercury columns are the conventional ones: water of 1000 kg/m3 and mercury of
// 13595.1 kg/m3 under the standard gravity, so that 1 mmHg is 133.322387415 Pa.
// The standard atmosphere is 101325 Pa (10th CGPM, 1954).
inline constexpr UnitDefinition kPressureDefinitions[] = {
    // unit       defined as                            value in Pa
    /* kgf/mm2 */ {"",                                   kKilogramForce / Square(kMilli)},
    /* kgf/cm2 */ {"",                                   kKilogramForce / Square(kCenti)},
    /* kgf/m2  */ {"",                                   kKilogramForce},
    /* mmH2O   */ {"1 mm x 1000 kg/m3 x 9.80665 m/s2",    kMilli * 1000 * kStandardGravity},
    /* mH2O    */ {"1000 mmH2O",                         1000 * kStandardGravity},
    /* N/mm2   */ {"",                                   1000000},
    /* N/m2    */ {"",                                   1},
    /* Pa      */ {"",                                   1},
    /* kPa     */ {"",                                   1000},
    /* MPa     */ {"",                                   1000000},
    /* lbf/in2 */ {"",                                   kPoundForce / Square(kInch)},
    /* lbf/ft2 */ {"",                                   kPoundForce / Square(kFoot)},
    /* mmHg    */ {"1 mm x 13595.1 kg/m3 x 9.80665 m/s2", kMilli * ExactValue::Decimal("13595.1") * kStandardGravity},
    /* mHg     */ {"1000 mmHg",                          ExactValue::Decimal("13595.1") * kStandardGravity},
    /* atm     */ {"",                                   101325},
};

// Row = source unit, column = target unit. The entries keep the digits they were
// issued with, each rounded on its own, so a row and its mirror column only
// roughly cancel.
// Columns: kgf/mm2, kgf/cm2, kgf/m2, mmH2O, mH2O,
//          N/mm2, N/m2, Pa, kPa, MPa,
//          lbf/in2, lbf/ft2, mmHg, mHg, atm
inline constexpr double kPressureFactors[15][15] = {
    // from kgf/mm2
    {1,           100,         1000000,     1000000,     1000,
     9.80665,     9806650,     9806650,     9806.65,     9.80665,
     1422.310406, 204812.6984, 73553.7494,  73.5537494,  96.781249221},
    // from kgf/cm2
    {0.01,        1,           10000,       10000,       10,
     0.0980665,   98066.5,     98066.5,     98.0665,     0.0980665,
     14.22310406, 2048.126984, 735.537494,  0.735537494, 0.967812492},
    // from kgf/m2
    {0.000001,    0.0001,      1,           1,           0.001,
     9.80665E-06, 9.80665,     9.80665,     0.00980665,  9.80665E-06,
     0.00142231,  0.204812698, 0.073553749, 7.35537E-05, 9.67812E-05},
    // from mmH2O
    {0.000001,    0.0001,      1,           1,           0.001,
     9.80665E-06, 9.80665,     9.80665,     0.00980665,  9.80665E-06,
     0.00142231,  0.204812698, 0.073553749, 7.35537E-05, 9.67812E-05},
    // from mH2O
    {0.001,       0.1,         1000,        1000,        1,
     0.00980665,  9806.65,     9806.65,     9.80665,     0.00980665,
     1.422310406, 204.8126984, 73.5537494,  0.073553749, 0.096781249},
    // from N/mm2
    {0.101971621, 10.19716213, 101971.6213, 101971.6213, 101.9716213,
     1,           1000000,     1000000,     1000,        1,
     145.0352981, 20885.08292, 7500.395079, 7.500395079, 9.868940894},
    // from N/m2
    {1.01972E-07, 1.01972E-05, 0.101971621, 0.101971621, 0.000101972,
     0.000001,    1,           1,           0.001,       0.000001,
     0.000145035, 0.020885083, 0.007500395, 7.5004E-06,  9.86894E-06},
    // from Pa
    {1.01972E-07, 1.01972E-05, 0.101971621, 0.101971621, 0.000101972,
     0.000001,    1,           1,           0.001,       0.000001,
     0.000145035, 0.020885083, 0.007500395, 7.5004E-06,  9.86894E-06},
    // from kPa
    {0.000101972, 0.010197162, 101.9716213, 101.9716213, 0.101971621,
     0.001,       1000,        1000,        1,           0.001,
     0.145035298, 20.88508292, 7.500395079, 0.007500395, 0.009868941},
    // from MPa
    {0.101971621, 10.19716213, 101971.6213, 101971.6213, 101.9716213,
     1,           1000000,     1000000,     1000,        1,
     145.0352981, 20885.08292, 7500.395079, 7.500395079, 9.868940894},
    // from lbf/in2
    {0.000703081, 0.070308141, 703.0814062, 703.0814062, 0.703081406,
     0.006894873, 6.89487E+03, 6894.873272, 6.894873272, 0.006894873,
     1,           144,         51.71427356, 0.051714274, 0.068045097},
    // from lbf/ft2
    {4.88251E-06, 0.000488251, 4.882509765, 4.882509765, 0.00488251,
     4.78811E-05, 47.88106439, 47.88106439, 0.047881064, 4.78811E-05,
     0.006944444, 1,           0.3591269,   0.000359127, 0.000472535},
    // from mmHg
    {1.35955E-05, 0.00135955,  13.5955,     13.5955,     0.0135955,
     0.000133326, 133.3263101, 133.3263101, 0.13332631,  0.000133326,
     0.019337021, 2.784531041, 1,           0.001,       0.001315789},
    // from mHg
    {0.0135955,   1.35955,     13595.5,     13595.5,     13.5955,
     0.13332631,  133326.3101, 133326.3101, 133.3263101, 0.13332631,
     19.33702112, 2784.531041, 1000,        1,           1.315789474},
    // from atm
    {0.01033258,  1.033258,    10332.58,    10332.58,    10.33258,
     0.101327996, 101327.9957, 101327.9957, 101.3279957, 0.101327996,
     14.69613605, 2116.243591, 760,         0.76,        1},
};
// clang-format on

inline constexpr std::array<FactorRow, 15> kPressureRows = FactorRowsOf(kPressureFactors);
inline constexpr CategoryData kPressureData = FactorCategory(
    "圧力・応力", "pressure", kPressureUnits, "Pa", kPressureDefinitions, kPressureRows);

// The units by name, in the order of kPressureUnits.
// clang-format off
namespace pressure {
enum Unit : int {
    kKgfPerMm2, kKgfPerCm2, kKgfPerM2, kMmH2O, kMH2O, kNPerMm2, kNPerM2, kPa, kKPa, kMPa,
    kLbfPerIn2, kLbfPerFt2, kMmHg, kMHg, kAtm
};
}  // namespace pressure
// clang-format on
static_assert(pressure::kAtm + 1 == std::size(kPressureUnits), "a name for every unit");

}  // namespace kanzaro::categories
