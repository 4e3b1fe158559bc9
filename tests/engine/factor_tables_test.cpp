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

// Rows are source units and columns are target units, so the entry is what a source value is
// multiplied by: Entry(kLength, length::kMile, length::kFt) is 5280. Swapping the two indices
// gives the mirror entry, which is rounded separately. There is no range check here, so callers
// keep both indices below the table's Size().
double Entry(int category, int source, int target) {
  return FactorTableOf(category).Row(source)[static_cast<std::size_t>(target)];
}

std::string CategoryTrace(int category) { return "category " + std::to_string(category); }

// Names a pair by its catalogue texts, so that a failing spot can be found without counting
// indices. Both unit indices must be valid in the catalogue's list for that category.
std::string PairTrace(int category, int source, int target) {
  const UnitCategory& c = UnitCatalogue::Category(category);
  return std::string(c.ascii) + ": " + std::string(c.units[static_cast<std::size_t>(source)].text) +
         " -> " + std::string(c.units[static_cast<std::size_t>(target)].text);
}

TEST(FactorTablesTest, EachTableIsSquareWithOneRowPerCatalogueUnit) {
  for (int c = 0; c < kFactorCategoryCount; ++c) {
    SCOPED_TRACE(CategoryTrace(c));
    const FactorTable& table = FactorTableOf(c);
    // The loop over the rows relies on Size(), so a mismatch stops the test here instead of
    // reporting row after row. Later tests take their bounds from Size() as well.
    ASSERT_EQ(table.Size(), kUnitCounts[c]);
    for (int s = 0; s < table.Size(); ++s) {
      // A table can have the right number of rows and still have one of the wrong length, so each
      // row is measured on its own. The cast keeps the comparison between unsigned values.
      EXPECT_EQ(table.Row(s).size(), static_cast<std::size_t>(kUnitCounts[c])) << "row " << s;
    }
  }
}

TEST(FactorTablesTest, DiagonalIsExactlyOne) {
  for (int c = 0; c < kFactorCategoryCount; ++c) {
    SCOPED_TRACE(CategoryTrace(c));
    for (int u = 0; u < FactorTableOf(c).Size(); ++u) {
      // Exact equality is intended: multiplying by 1.0 leaves a double unchanged, while a diagonal
      // even slightly off would alter a number converted to its own unit.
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
        // The finite test rejects infinities and NaN, and the comparison rejects zero and negative
        // factors; a zero would turn every finite input into 0. The value is streamed because the
        // macro by itself reports only that the condition was false.
        EXPECT_TRUE(std::isfinite(f) && f > 0.0) << "row " << s << ", column " << t << ": " << f;
      }
    }
  }
}

// Units of one size hold the same entries in their rows and, unless noted, columns.
TEST(FactorTablesTest, UnitsOfEqualSizeHaveEqualRowsAndColumns) {
  for (const EqualSizeUnits& pair : kEqualSizeUnits) {
    SCOPED_TRACE(pair.name);
    // The loop includes the two units of the pair themselves. For g/cm･s and P, with P as the
    // other unit, the row check compares the pair's own factor with P's diagonal entry, so
    // together with the diagonal test it forces that factor to be exactly 1.
    for (int other = 0; other < FactorTableOf(pair.category).Size(); ++other) {
      // Equal rows mean that converting from either unit gives the same number in every target.
      EXPECT_EQ(Entry(pair.category, pair.first, other), Entry(pair.category, pair.second, other))
          << "column " << other;
      // Equal columns mean that converting into either unit gives the same number. N/m2 and Pa are
      // exempt, as their columns differ in the row lbf/in2.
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
  using namespace pressure;
  for (int s = 0; s < FactorTableOf(kPressure).Size(); ++s) {
    // The one row where the columns disagree is left out here and pinned by the two checks after
    // the loop.
    if (s == kLbfPerIn2) continue;
    EXPECT_EQ(Entry(kPressure, s, kNPerM2), Entry(kPressure, s, kPa)) << "row " << s;
  }
  // Both entries are fixed to their own digits, so making them alike would fail: 1 lbf/in2 is
  // 6894.87 in N/m2 but 6894.873272 in Pa, a difference of 0.003272.
  EXPECT_EQ(Entry(kPressure, kLbfPerIn2, kNPerM2), 6.89487E+03);
  EXPECT_EQ(Entry(kPressure, kLbfPerIn2, kPa), 6894.873272);
}

// gf/cm3 .. lbf/USgal mirror g/cm3 .. lb/USgal entry for entry; only N/m3 is new.
TEST(FactorTablesTest, UnitWeightSharesTheDensityEntriesOfItsFirstSixUnits) {
  // Serves as a count as well as an index. The comparison uses the same s and t in both tables, so
  // it holds only while the units before N/m3 stand in the same order as the density units.
  // Inserting or reordering units in just one of the two categories breaks that pairing.
  constexpr int kShared = unit_weight::kNPerM3;  // the first unit without a density twin
  for (int s = 0; s < kShared; ++s) {
    for (int t = 0; t < kShared; ++t) {
      // Covers the square block of shared units only; the row and column of N/m3 have no density
      // entry to compare with.
      EXPECT_EQ(Entry(kUnitWeight, s, t), Entry(kDensity, s, t)) << "row " << s << ", column " << t;
    }
  }
}

struct Spot {
  int category;
  int source;
  int target;
  // The multiplier from source to target with the digits the table lists, not a value worked out
  // from definitions. Mirror entries are therefore not exact reciprocals: 42 US gal per bbl times
  // 0.023809524 bbl per US gal is 1.000000008. Replacing an entry by one divided by its mirror
  // would fail here.
  double factor;
};

// The listed digits, including the entries that are rounded more coarsely than
// their neighbours or their mirror entries.
constexpr Spot kSpots[] = {
    {kLength, length::kMile, length::kKm, 1.609344},
    {kLength, length::kMile, length::kFt, 5280},
    {kLength, length::kIn, length::kMm, 25.4},
    {kLength, length::kKm, length::kMile, 0.621371192},
    {kLength, length::kMm, length::kMile, 6.21371E-07},
    {kLength, length::kM, length::kFt, 3.280839895},
    {kLength, length::kFt, length::kM, 0.3048},

    {kArea, area::kM2, area::kFt2, 10.76391042},
    {kArea, area::kFt2, area::kIn2, 144},
    {kArea, area::kMm2, area::kFt2, 1.07639E-05},

    {kVolume, volume::kBbl, volume::kUsGal, 42},
    {kVolume, volume::kUsGal, volume::kBbl, 0.023809524},
    {kVolume, volume::kBbl, volume::kIn3, 9703},
    {kVolume, volume::kFt3, volume::kBbl, 0.178126113},
    {kVolume, volume::kUsGal, volume::kIn3, 231.0238095},
    {kVolume, volume::kM3, volume::kUsGal, 264.2},
    {kVolume, volume::kM3, volume::kBbl, 6.29},

    {kForce, force::kKgf, force::kN, 9.80665},
    {kForce, force::kN, force::kKgf, 0.101971621},
    {kForce, force::kN, force::kTf, 0.000101972},
    {kForce, force::kLbf, force::kGf, 453.6},
    {kForce, force::kLbf, force::kN, 4.44829644},

    {kPressure, pressure::kKgfPerM2, pressure::kMmH2O, 1},
    {kPressure, pressure::kMPa, pressure::kNPerMm2, 1},
    {kPressure, pressure::kPa, pressure::kNPerM2, 1},
    {kPressure, pressure::kAtm, pressure::kMmHg, 760},
    {kPressure, pressure::kAtm, pressure::kPa, 101327.9957},
    {kPressure, pressure::kAtm, pressure::kKgfPerCm2, 1.033258},
    {kPressure, pressure::kKgfPerCm2, pressure::kPa, 98066.5},
    {kPressure, pressure::kKgfPerCm2, pressure::kAtm, 0.967812492},
    {kPressure, pressure::kNPerM2, pressure::kKgfPerMm2, 1.01972E-07},
    {kPressure, pressure::kKgfPerMm2, pressure::kAtm, 96.781249221},

    {kMoment, moment::kKgfM, moment::kNM, 9.80665},
    {kMoment, moment::kKNM, moment::kKgfM, 101.9716213},
    {kMoment, moment::kKgfMm, moment::kKNM, 9.80665E-06},

    {kTime, time::kDay, time::kSecond, 86400},
    {kTime, time::kDay, time::kMinute, 1440},
    {kTime, time::kHour, time::kMinute, 60},
    {kTime, time::kSecond, time::kDay, 1.15741E-05},
    {kTime, time::kSecond, time::kHour, 0.000277778},
    {kTime, time::kMinute, time::kHour, 0.016666667},

    {kAngle, angle::kDeg, angle::kRad, 0.017453293},
    {kAngle, angle::kRad, angle::kDeg, 57.29577951},
    {kAngle, angle::kGrad, angle::kDeg, 0.9},

    {kDensity, density::kGPerCm3, density::kKgPerM3, 1000},
    {kDensity, density::kGPerCm3, density::kLbPerFt3, 62.42691048},
    {kDensity, density::kLbPerIn3, density::kGPerCm3, 27.68037032},
    {kDensity, density::kLbPerFt3, density::kLbPerBbl, 5.614},
    {kDensity, density::kLbPerBbl, density::kLbPerFt3, 0.178126113},
    {kDensity, density::kLbPerUsGal, density::kLbPerBbl, 42},
    {kDensity, density::kLbPerIn3, density::kLbPerBbl, 9703},
    {kDensity, density::kKgPerM3, density::kLbPerIn3, 3.61267E-05},
    {kDensity, density::kLbPerBbl, density::kLbPerUsGal, 0.023809524},

    {kUnitWeight, unit_weight::kGfPerCm3, unit_weight::kNPerM3, 9806.65},
    {kUnitWeight, unit_weight::kKgfPerM3, unit_weight::kNPerM3, 9.80665},
    {kUnitWeight, unit_weight::kNPerM3, unit_weight::kKgfPerM3, 0.101971621},
    {kUnitWeight, unit_weight::kLbfPerIn3, unit_weight::kNPerM3, 271451.7036},
    {kUnitWeight, unit_weight::kNPerM3, unit_weight::kLbfPerIn3, 3.6839E-06},
    {kUnitWeight, unit_weight::kNPerM3, unit_weight::kGfPerCm3, 0.000101972},

    {kViscosity, viscosity::kP, viscosity::kCP, 100},
    {kViscosity, viscosity::kGPerCmS, viscosity::kP, 1},
    {kViscosity, viscosity::kPaS, viscosity::kP, 10},
    {kViscosity, viscosity::kCP, viscosity::kPaS, 0.001},
    {kViscosity, viscosity::kKgPerMH, viscosity::kPaS, 0.000277778},
    {kViscosity, viscosity::kLbPerFtS, viscosity::kP, 14.88188976},
    {kViscosity, viscosity::kLbPerFtS, viscosity::kPaS, 1.488188976},

    {kKinematicViscosity, kinematic_viscosity::kSt, kinematic_viscosity::kCSt, 100},
    {kKinematicViscosity, kinematic_viscosity::kCSt, kinematic_viscosity::kMm2PerS, 1},
    {kKinematicViscosity, kinematic_viscosity::kM2PerS, kinematic_viscosity::kCSt, 1000000},
    {kKinematicViscosity, kinematic_viscosity::kFt2PerS, kinematic_viscosity::kM2PerS, 0.09290304},
    {kKinematicViscosity, kinematic_viscosity::kFt2PerH, kinematic_viscosity::kM2PerS, 2.58064E-05},
    {kKinematicViscosity, kinematic_viscosity::kCSt, kinematic_viscosity::kFt2PerS, 1.07639E-05},
    {kKinematicViscosity, kinematic_viscosity::kCm2PerS, kinematic_viscosity::kFt2PerS,
     0.001076391},
};

// Exact comparison: each literal here is the same nearest double as the table's.
TEST(FactorTablesTest, SpotEntriesHoldTheirListedDigits) {
  for (const Spot& spot : kSpots) {
    SCOPED_TRACE(PairTrace(spot.category, spot.source, spot.target));
    // These two checks have to come before the lookup, since Entry does not check its indices and
    // a spot past the end of a smaller table would read outside it. A failure ends the test, so
    // the remaining spots are not looked at.
    ASSERT_LT(spot.source, FactorTableOf(spot.category).Size());
    ASSERT_LT(spot.target, FactorTableOf(spot.category).Size());
    // No tolerance is allowed, so a coarsely listed factor cannot be swapped for a finer one
    // unnoticed: 6.21371E-07 for mm to mile must not become 6.21371192E-07, although km to mile is
    // listed as 0.621371192.
    EXPECT_EQ(Entry(spot.category, spot.source, spot.target), spot.factor);
  }
}

}  // namespace
}  // namespace kanzaro
