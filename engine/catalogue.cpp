// The unit catalogue: category names and unit texts exactly as the lists show
// them, with the ASCII spelling scripts may use for each.
//
// Characters that look alike but are not: the category names use U+30FB "・",
// the moment and viscosity units use U+FF65 "･" as the multiplication sign,
// and the temperature units start with U+FF9F "ﾟ" as the degree sign.
#include "engine/catalogue.h"

#include <array>
#include <iterator>

namespace kanzaro {
namespace {

// clang-format off
constexpr UnitName kLengthUnits[] = {  // 0 長さ
    {"mm",   "mm"},
    {"cm",   "cm"},
    {"m",    "m"},
    {"km",   "km"},
    {"in",   "in"},
    {"ft",   "ft"},
    {"yd",   "yd"},
    {"mile", "mile"},
};
constexpr UnitName kAreaUnits[] = {  // 1 面積
    {"mm2", "mm2"},
    {"cm2", "cm2"},
    {"m2",  "m2"},
    {"in2", "in2"},
    {"ft2", "ft2"},
};
constexpr UnitName kVolumeUnits[] = {  // 2 体積
    {"mm3",    "mm3"},
    {"cm3",    "cm3"},
    {"m3",     "m3"},
    {"in3",    "in3"},
    {"ft3",    "ft3"},
    {"bbl",    "bbl"},
    {"US gal", "USgal"},
};
constexpr UnitName kForceUnits[] = {  // 3 力・重量
    {"gf",  "gf"},
    {"kgf", "kgf"},
    {"tf",  "tf"},
    {"N",   "N"},
    {"kN",  "kN"},
    {"lbf", "lbf"},
};
constexpr UnitName kPressureUnits[] = {  // 4 圧力・応力
    {"kgf/mm2", "kgf/mm2"},
    {"kgf/cm2", "kgf/cm2"},
    {"kgf/m2",  "kgf/m2"},
    {"mmH2O",   "mmH2O"},
    {"mH2O",    "mH2O"},
    {"N/mm2",   "N/mm2"},
    {"N/m2",    "N/m2"},
    {"Pa",      "Pa"},
    {"kPa",     "kPa"},
    {"MPa",     "MPa"},
    {"lbf/in2", "lbf/in2"},
    {"lbf/ft2", "lbf/ft2"},
    {"mmHg",    "mmHg"},
    {"mHg",     "mHg"},
    {"atm",     "atm"},
};
constexpr UnitName kMomentUnits[] = {  // 5 モーメント・トルク
    {"kgf･mm", "kgf.mm"},
    {"kgf･cm", "kgf.cm"},
    {"kgf･m",  "kgf.m"},
    {"N･mm",   "N.mm"},
    {"N･cm",   "N.cm"},
    {"N･m",    "N.m"},
    {"kN･m",   "kN.m"},
};
constexpr UnitName kTimeUnits[] = {  // 6 時間
    {"秒(s)",   "s"},
    {"分(min)", "min"},
    {"時(h)",   "h"},
    {"日(d)",   "d"},
};
constexpr UnitName kAngleUnits[] = {  // 7 角度
    {"deg",  "deg"},
    {"rad",  "rad"},
    {"grad", "grad"},
};
constexpr UnitName kDensityUnits[] = {  // 8 密度
    {"g/cm3",    "g/cm3"},
    {"kg/m3",    "kg/m3"},
    {"lb/in3",   "lb/in3"},
    {"lb/ft3",   "lb/ft3"},
    {"lb/bbl",   "lb/bbl"},
    {"lb/USgal", "lb/USgal"},
};
constexpr UnitName kUnitWeightUnits[] = {  // 9 単位体積当りの重量
    {"gf/cm3",    "gf/cm3"},
    {"kgf/m3",    "kgf/m3"},
    {"lbf/in3",   "lbf/in3"},
    {"lbf/ft3",   "lbf/ft3"},
    {"lbf/bbl",   "lbf/bbl"},
    {"lbf/USgal", "lbf/USgal"},
    {"N/m3",      "N/m3"},
};
constexpr UnitName kViscosityUnits[] = {  // 10 粘度
    {"g/cm･s",  "g/cm.s"},
    {"kg/m･s",  "kg/m.s"},
    {"kg/m･h",  "kg/m.h"},
    {"P",         "P"},
    {"cP",        "cP"},
    {"Pa･s",    "Pa.s"},
    {"lb/ft･s", "lb/ft.s"},
    {"lb/ft･h", "lb/ft.h"},
};
constexpr UnitName kKinematicViscosityUnits[] = {  // 11 動粘度
    {"mm2/s", "mm2/s"},
    {"cm2/s", "cm2/s"},
    {"m2/s",  "m2/s"},
    {"m2/h",  "m2/h"},
    {"St",    "St"},
    {"cSt",   "cSt"},
    {"ft2/s", "ft2/s"},
    {"ft2/h", "ft2/h"},
};
constexpr UnitName kTemperatureUnits[] = {  // 12 温度
    {"ﾟC", "degC"},
    {"ﾟF", "degF"},
    {"K",    "K"},
};
// clang-format on

constexpr std::array<UnitCategory, UnitCatalogue::kCategoryCount> kCategories = {{
    {"長さ", "length", kLengthUnits},
    {"面積", "area", kAreaUnits},
    {"体積", "volume", kVolumeUnits},
    {"力・重量", "force", kForceUnits},
    {"圧力・応力", "pressure", kPressureUnits},
    {"モーメント・トルク", "moment", kMomentUnits},
    {"時間", "time", kTimeUnits},
    {"角度", "angle", kAngleUnits},
    {"密度", "density", kDensityUnits},
    {"単位体積当りの重量", "unit-weight", kUnitWeightUnits},
    {"粘度", "viscosity", kViscosityUnits},
    {"動粘度", "kinematic-viscosity", kKinematicViscosityUnits},
    {"温度", "temperature", kTemperatureUnits},
}};

constexpr bool CountsMatch() {
  for (int i = 0; i < UnitCatalogue::kCategoryCount; ++i) {
    if (kCategories[i].UnitCount() != kUnitCounts[i]) return false;
  }
  return true;
}
static_assert(std::size(kUnitCounts) == UnitCatalogue::kCategoryCount);
static_assert(CountsMatch());

}  // namespace

std::span<const UnitCategory> UnitCatalogue::Categories() { return kCategories; }

const UnitCategory& UnitCatalogue::Category(int index) { return kCategories[index]; }

}  // namespace kanzaro
