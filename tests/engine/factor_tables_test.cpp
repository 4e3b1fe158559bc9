// Shape of the twelve factor tables, the rows and columns of units of equal size,
// and a few entries per category whose digits matter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/catalogue.h"
#include "engine/factor_table.h"
#include "tests/engine/equal_size_units.h"

namespace kanzaro {
namespace {

using namespace categories;

double Entry(int category, int source, int target) {
  return FactorTableOf(category).Row(source)[static_cast<std::size_t>(target)];
}

std::string CategoryTrace(int category) { return "category " + std::to_string(category); }

TEST(FactorTablesTest, EachTableIsSquareWithOneRowPerCatalogueUnit) {
  for (int c = 0; c < kFactorCategoryCount; ++c) {
    SCOPED_TRACE(CategoryTrace(c));
    const FactorTable& table = FactorTableOf(c);
    ASSERT_EQ(table.Size(), kUnitCounts[c]);
    for (int s = 0; s < table.Size(); ++s) {
      EXPECT_EQ(table.Row(s).size(), static_cast<std::size_t>(kUnitCounts[c])) << "row " << s;
    }
  }
}

TEST(FactorTablesTest, DiagonalIsExactlyOne) {
  for (int c = 0; c < kFactorCategoryCount; ++c) {
    SCOPED_TRACE(CategoryTrace(c));
    for (int u = 0; u < FactorTableOf(c).Size(); ++u) {
      EXPECT_EQ(Entry(c, u, u), 1.0) << "unit " << u;
    }
  }
}

// A missing initialiser would leave a silent 0.0 in the array.
TEST(FactorTablesTest, EveryEntryIsFiniteAndPositive) {
  for (int c = 0; c < kFactorCategoryCount; ++c) {
    SCOPED_TRACE(CategoryTrace(c));
    const int n = FactorTableOf(c).Size();
    for (int s = 0; s < n; ++s) {
      for (int t = 0; t < n; ++t) {
        const double f = Entry(c, s, t);
        EXPECT_TRUE(std::isfinite(f) && f > 0.0) << "row " << s << ", column " << t << ": " << f;
      }
    }
  }
}

// Units of one size hold the same entries in their rows and, unless noted, columns.
TEST(FactorTablesTest, UnitsOfEqualSizeHaveEqualRowsAndColumns) {
  for (const EqualSizeUnits& pair : kEqualSizeUnits) {
    SCOPED_TRACE(pair.name);
    for (int other = 0; other < FactorTableOf(pair.category).Size(); ++other) {
      EXPECT_EQ(Entry(pair.category, pair.first, other), Entry(pair.category, pair.second, other))
          << "column " << other;
      if (pair.columns_equal) {
        EXPECT_EQ(Entry(pair.category, other, pair.first), Entry(pair.category, other, pair.second))
            << "row " << other;
      }
    }
  }
}

// The columns N/m2 and Pa agree everywhere except in the row lbf/in2, where
// N/m2 carries only six significant digits.
TEST(FactorTablesTest, PressureColumnsNewtonPerSquareMetreAndPascalDifferOnlyFromPsi) {
  constexpr int kNewtonPerSquareMetre = pressure::kNPerM2;
  constexpr int kPascal = pressure::kPa;
  constexpr int kPsi = pressure::kLbfPerIn2;
  for (int s = 0; s < FactorTableOf(kPressure).Size(); ++s) {
    if (s == kPsi) continue;
    EXPECT_EQ(Entry(kPressure, s, kNewtonPerSquareMetre), Entry(kPressure, s, kPascal))
        << "row " << s;
  }
  EXPECT_EQ(Entry(kPressure, kPsi, kNewtonPerSquareMetre), 6.89487E+03);
  EXPECT_EQ(Entry(kPressure, kPsi, kPascal), 6894.873272);
}

// gf/cm3 .. lbf/USgal mirror g/cm3 .. lb/USgal entry for entry; only N/m3 is new.
TEST(FactorTablesTest, UnitWeightSharesTheDensityEntriesOfItsFirstSixUnits) {
  constexpr int kShared = unit_weight::kNPerM3;  // the first unit without a density twin
  for (int s = 0; s < kShared; ++s) {
    for (int t = 0; t < kShared; ++t) {
      EXPECT_EQ(Entry(kUnitWeight, s, t), Entry(kDensity, s, t)) << "row " << s << ", column " << t;
    }
  }
}

struct Spot {
  const char* name;
  int category;
  int source;
  int target;
  double factor;
};

// The listed digits, including the entries that are rounded more coarsely than
// their neighbours or their mirror entries.
constexpr Spot kSpots[] = {
    {"length: mile -> km", kLength, length::kMile, length::kKm, 1.609344},
    {"length: mile -> ft", kLength, length::kMile, length::kFt, 5280},
    {"length: in -> mm", kLength, length::kIn, length::kMm, 25.4},
    {"length: km -> mile", kLength, length::kKm, length::kMile, 0.621371192},
    {"length: mm -> mile", kLength, length::kMm, length::kMile, 6.21371E-07},
    {"length: m -> ft", kLength, length::kM, length::kFt, 3.280839895},
    {"length: ft -> m", kLength, length::kFt, length::kM, 0.3048},

    {"area: m2 -> ft2", kArea, area::kM2, area::kFt2, 10.76391042},
    {"area: ft2 -> in2", kArea, area::kFt2, area::kIn2, 144},
    {"area: mm2 -> ft2", kArea, area::kMm2, area::kFt2, 1.07639E-05},

    {"volume: bbl -> US gal", kVolume, volume::kBbl, volume::kUsGal, 42},
    {"volume: US gal -> bbl", kVolume, volume::kUsGal, volume::kBbl, 0.023809524},
    {"volume: bbl -> in3", kVolume, volume::kBbl, volume::kIn3, 9703},
    {"volume: ft3 -> bbl", kVolume, volume::kFt3, volume::kBbl, 0.178126113},
    {"volume: US gal -> in3", kVolume, volume::kUsGal, volume::kIn3, 231.0238095},
    {"volume: m3 -> US gal", kVolume, volume::kM3, volume::kUsGal, 264.2},
    {"volume: m3 -> bbl", kVolume, volume::kM3, volume::kBbl, 6.29},

    {"force: kgf -> N", kForce, force::kKgf, force::kN, 9.80665},
    {"force: N -> kgf", kForce, force::kN, force::kKgf, 0.101971621},
    {"force: N -> tf", kForce, force::kN, force::kTf, 0.000101972},
    {"force: lbf -> gf", kForce, force::kLbf, force::kGf, 453.6},
    {"force: lbf -> N", kForce, force::kLbf, force::kN, 4.44829644},

    {"pressure: kgf/m2 -> mmH2O", kPressure, pressure::kKgfPerM2, pressure::kMmH2O, 1},
    {"pressure: MPa -> N/mm2", kPressure, pressure::kMPa, pressure::kNPerMm2, 1},
    {"pressure: Pa -> N/m2", kPressure, pressure::kPa, pressure::kNPerM2, 1},
    {"pressure: atm -> mmHg", kPressure, pressure::kAtm, pressure::kMmHg, 760},
    {"pressure: atm -> Pa", kPressure, pressure::kAtm, pressure::kPa, 101327.9957},
    {"pressure: atm -> kgf/cm2", kPressure, pressure::kAtm, pressure::kKgfPerCm2, 1.033258},
    {"pressure: kgf/cm2 -> Pa", kPressure, pressure::kKgfPerCm2, pressure::kPa, 98066.5},
    {"pressure: kgf/cm2 -> atm", kPressure, pressure::kKgfPerCm2, pressure::kAtm, 0.967812492},
    {"pressure: N/m2 -> kgf/mm2", kPressure, pressure::kNPerM2, pressure::kKgfPerMm2, 1.01972E-07},
    {"pressure: kgf/mm2 -> atm", kPressure, pressure::kKgfPerMm2, pressure::kAtm, 96.781249221},

    {"moment: kgf･m -> N･m", kMoment, moment::kKgfM, moment::kNM, 9.80665},
    {"moment: kN･m -> kgf･m", kMoment, moment::kKNM, moment::kKgfM, 101.9716213},
    {"moment: kgf･mm -> kN･m", kMoment, moment::kKgfMm, moment::kKNM, 9.80665E-06},

    {"time: 日(d) -> 秒(s)", kTime, time::kDay, time::kSecond, 86400},
    {"time: 日(d) -> 分(min)", kTime, time::kDay, time::kMinute, 1440},
    {"time: 時(h) -> 分(min)", kTime, time::kHour, time::kMinute, 60},
    {"time: 秒(s) -> 日(d)", kTime, time::kSecond, time::kDay, 1.15741E-05},
    {"time: 秒(s) -> 時(h)", kTime, time::kSecond, time::kHour, 0.000277778},
    {"time: 分(min) -> 時(h)", kTime, time::kMinute, time::kHour, 0.016666667},

    {"angle: deg -> rad", kAngle, angle::kDeg, angle::kRad, 0.017453293},
    {"angle: rad -> deg", kAngle, angle::kRad, angle::kDeg, 57.29577951},
    {"angle: grad -> deg", kAngle, angle::kGrad, angle::kDeg, 0.9},

    {"density: g/cm3 -> kg/m3", kDensity, density::kGPerCm3, density::kKgPerM3, 1000},
    {"density: g/cm3 -> lb/ft3", kDensity, density::kGPerCm3, density::kLbPerFt3, 62.42691048},
    {"density: lb/in3 -> g/cm3", kDensity, density::kLbPerIn3, density::kGPerCm3, 27.68037032},
    {"density: lb/ft3 -> lb/bbl", kDensity, density::kLbPerFt3, density::kLbPerBbl, 5.614},
    {"density: lb/bbl -> lb/ft3", kDensity, density::kLbPerBbl, density::kLbPerFt3, 0.178126113},
    {"density: lb/USgal -> lb/bbl", kDensity, density::kLbPerUsGal, density::kLbPerBbl, 42},
    {"density: lb/in3 -> lb/bbl", kDensity, density::kLbPerIn3, density::kLbPerBbl, 9703},
    {"density: kg/m3 -> lb/in3", kDensity, density::kKgPerM3, density::kLbPerIn3, 3.61267E-05},
    {"density: lb/bbl -> lb/USgal", kDensity, density::kLbPerBbl, density::kLbPerUsGal,
     0.023809524},

    {"unit weight: gf/cm3 -> N/m3", kUnitWeight, unit_weight::kGfPerCm3, unit_weight::kNPerM3,
     9806.65},
    {"unit weight: kgf/m3 -> N/m3", kUnitWeight, unit_weight::kKgfPerM3, unit_weight::kNPerM3,
     9.80665},
    {"unit weight: N/m3 -> kgf/m3", kUnitWeight, unit_weight::kNPerM3, unit_weight::kKgfPerM3,
     0.101971621},
    {"unit weight: lbf/in3 -> N/m3", kUnitWeight, unit_weight::kLbfPerIn3, unit_weight::kNPerM3,
     271451.7036},
    {"unit weight: N/m3 -> lbf/in3", kUnitWeight, unit_weight::kNPerM3, unit_weight::kLbfPerIn3,
     3.6839E-06},
    {"unit weight: N/m3 -> gf/cm3", kUnitWeight, unit_weight::kNPerM3, unit_weight::kGfPerCm3,
     0.000101972},

    {"viscosity: P -> cP", kViscosity, viscosity::kP, viscosity::kCP, 100},
    {"viscosity: g/cm･s -> P", kViscosity, viscosity::kGPerCmS, viscosity::kP, 1},
    {"viscosity: Pa･s -> P", kViscosity, viscosity::kPaS, viscosity::kP, 10},
    {"viscosity: cP -> Pa･s", kViscosity, viscosity::kCP, viscosity::kPaS, 0.001},
    {"viscosity: kg/m･h -> Pa･s", kViscosity, viscosity::kKgPerMH, viscosity::kPaS, 0.000277778},
    {"viscosity: lb/ft･s -> P", kViscosity, viscosity::kLbPerFtS, viscosity::kP, 14.88188976},
    {"viscosity: lb/ft･s -> Pa･s", kViscosity, viscosity::kLbPerFtS, viscosity::kPaS, 1.488188976},

    {"kinematic viscosity: St -> cSt", kKinematicViscosity, kinematic_viscosity::kSt,
     kinematic_viscosity::kCSt, 100},
    {"kinematic viscosity: cSt -> mm2/s", kKinematicViscosity, kinematic_viscosity::kCSt,
     kinematic_viscosity::kMm2PerS, 1},
    {"kinematic viscosity: m2/s -> cSt", kKinematicViscosity, kinematic_viscosity::kM2PerS,
     kinematic_viscosity::kCSt, 1000000},
    {"kinematic viscosity: ft2/s -> m2/s", kKinematicViscosity, kinematic_viscosity::kFt2PerS,
     kinematic_viscosity::kM2PerS, 0.09290304},
    {"kinematic viscosity: ft2/h -> m2/s", kKinematicViscosity, kinematic_viscosity::kFt2PerH,
     kinematic_viscosity::kM2PerS, 2.58064E-05},
    {"kinematic viscosity: cSt -> ft2/s", kKinematicViscosity, kinematic_viscosity::kCSt,
     kinematic_viscosity::kFt2PerS, 1.07639E-05},
    {"kinematic viscosity: cm2/s -> ft2/s", kKinematicViscosity, kinematic_viscosity::kCm2PerS,
     kinematic_viscosity::kFt2PerS, 0.001076391},
};

// Exact comparison: each literal here is the same nearest double as the table's.
TEST(FactorTablesTest, SpotEntriesHoldTheirListedDigits) {
  for (const Spot& spot : kSpots) {
    SCOPED_TRACE(spot.name);
    ASSERT_LT(spot.source, FactorTableOf(spot.category).Size());
    ASSERT_LT(spot.target, FactorTableOf(spot.category).Size());
    EXPECT_EQ(Entry(spot.category, spot.source, spot.target), spot.factor);
  }
}

}  // namespace
}  // namespace kanzaro
