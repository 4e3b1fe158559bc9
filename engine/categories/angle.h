// The category 角度 (plane angle): unit names, the listed factor table and
// each unit's exact definition in rad.
#pragma once

#include "engine/categories/defining_constants.h"
#include "engine/category_types.h"

namespace kanzaro::categories {

// clang-format off
inline constexpr UnitName kAngleUnits[] = {  // 角度
    {"deg",  "deg",       {"°", "degree"}},
    {"rad",  "rad",       {"radian"}},
    {"grad", "grad",      {"gon"}},
};

// Each unit's exact value in rad: the degree is pi/180 rad (SI Brochure, 9th ed.,
// Table 8) and the grad, or gon, pi/200 rad (ISO 80000-3; NIST SP 811, appendix B.8).
inline constexpr UnitDefinition kAngleDefinitions[] = {
    // unit    defined as     value in rad
    /* deg  */ {"pi/180 rad", ExactValue::Pi() / 180},
    /* rad  */ {"",           1},
    /* grad */ {"pi/200 rad", ExactValue::Pi() / 200},
};

// Row = source unit, column = target unit. The entries keep the digits they were
// issued with, each rounded on its own, so a row and its mirror column only
// roughly cancel.
// Columns: deg, rad, grad
inline constexpr double kAngleFactors[3][3] = {
    // from deg
    {1,           0.017453293, 1.111111111},
    // from rad
    {57.29577951, 1,           63.66197724},
    // from grad
    {0.9,         0.015707963, 1},
};
// clang-format on

inline constexpr std::array<FactorRow, 3> kAngleRows = FactorRowsOf(kAngleFactors);
inline constexpr CategoryData kAngleData =
    FactorCategory("角度", "angle", kAngleUnits, "rad", kAngleDefinitions, kAngleRows);

// The units by name, in the order of kAngleUnits.
// clang-format off
namespace angle { enum Unit : int { kDeg, kRad, kGrad }; }
// clang-format on
static_assert(angle::kGrad + 1 == std::size(kAngleUnits), "a name for every unit");

}  // namespace kanzaro::categories
