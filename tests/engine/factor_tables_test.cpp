// Shape of the twelve factor tables, the rows and columns of units of equal size,
// and a few entries per category whose digits matter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/catalogue.h"
#include "engine/factor_table.h"

namespace kanzaro {
namespace {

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

// Two units of the same size, whose rows (and, unless noted, columns) hold the
// same entries. N/m2 and Pa share rows but not columns (see below).
struct SameSize {
  const char* name;
  int category;
  int first;
  int second;
  bool columns_equal;
};

constexpr SameSize kSameSize[] = {
    {"pressure: kgf/m2 = mmH2O", 4, 2, 3, true},
    {"pressure: N/mm2 = MPa", 4, 5, 9, true},
    {"pressure: N/m2 = Pa", 4, 6, 7, false},
    {"viscosity: g/cm･s = P", 10, 0, 3, true},
    {"viscosity: kg/m･s = Pa･s", 10, 1, 5, true},
    {"kinematic viscosity: mm2/s = cSt", 11, 0, 5, true},
    {"kinematic viscosity: cm2/s = St", 11, 1, 4, true},
};

TEST(FactorTablesTest, UnitsOfEqualSizeHaveEqualRowsAndColumns) {
  for (const SameSize& pair : kSameSize) {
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
  constexpr int kPressure = 4;
  constexpr int kNewtonPerSquareMetre = 6;
  constexpr int kPascal = 7;
  constexpr int kPsi = 10;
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
  constexpr int kDensity = 8;
  constexpr int kUnitWeight = 9;
  constexpr int kShared = 6;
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
    {"length: mile -> km", 0, 7 /*mile*/, 3 /*km*/, 1.609344},
    {"length: mile -> ft", 0, 7 /*mile*/, 5 /*ft*/, 5280},
    {"length: in -> mm", 0, 4 /*in*/, 0 /*mm*/, 25.4},
    {"length: km -> mile", 0, 3 /*km*/, 7 /*mile*/, 0.621371192},
    {"length: mm -> mile", 0, 0 /*mm*/, 7 /*mile*/, 6.21371E-07},
    {"length: m -> ft", 0, 2 /*m*/, 5 /*ft*/, 3.280839895},
    {"length: ft -> m", 0, 5 /*ft*/, 2 /*m*/, 0.3048},

    {"area: m2 -> ft2", 1, 2 /*m2*/, 4 /*ft2*/, 10.76391042},
    {"area: ft2 -> in2", 1, 4 /*ft2*/, 3 /*in2*/, 144},
    {"area: mm2 -> ft2", 1, 0 /*mm2*/, 4 /*ft2*/, 1.07639E-05},

    {"volume: bbl -> US gal", 2, 5 /*bbl*/, 6 /*US gal*/, 42},
    {"volume: US gal -> bbl", 2, 6 /*US gal*/, 5 /*bbl*/, 0.023809524},
    {"volume: bbl -> in3", 2, 5 /*bbl*/, 3 /*in3*/, 9703},
    {"volume: ft3 -> bbl", 2, 4 /*ft3*/, 5 /*bbl*/, 0.178126113},
    {"volume: US gal -> in3", 2, 6 /*US gal*/, 3 /*in3*/, 231.0238095},
    {"volume: m3 -> US gal", 2, 2 /*m3*/, 6 /*US gal*/, 264.2},
    {"volume: m3 -> bbl", 2, 2 /*m3*/, 5 /*bbl*/, 6.29},

    {"force: kgf -> N", 3, 1 /*kgf*/, 3 /*N*/, 9.80665},
    {"force: N -> kgf", 3, 3 /*N*/, 1 /*kgf*/, 0.101971621},
    {"force: N -> tf", 3, 3 /*N*/, 2 /*tf*/, 0.000101972},
    {"force: lbf -> gf", 3, 5 /*lbf*/, 0 /*gf*/, 453.6},
    {"force: lbf -> N", 3, 5 /*lbf*/, 3 /*N*/, 4.44829644},

    {"pressure: kgf/m2 -> mmH2O", 4, 2 /*kgf/m2*/, 3 /*mmH2O*/, 1},
    {"pressure: MPa -> N/mm2", 4, 9 /*MPa*/, 5 /*N/mm2*/, 1},
    {"pressure: Pa -> N/m2", 4, 7 /*Pa*/, 6 /*N/m2*/, 1},
    {"pressure: atm -> mmHg", 4, 14 /*atm*/, 12 /*mmHg*/, 760},
    {"pressure: atm -> Pa", 4, 14 /*atm*/, 7 /*Pa*/, 101327.9957},
    {"pressure: atm -> kgf/cm2", 4, 14 /*atm*/, 1 /*kgf/cm2*/, 1.033258},
    {"pressure: kgf/cm2 -> Pa", 4, 1 /*kgf/cm2*/, 7 /*Pa*/, 98066.5},
    {"pressure: kgf/cm2 -> atm", 4, 1 /*kgf/cm2*/, 14 /*atm*/, 0.967812492},
    {"pressure: N/m2 -> kgf/mm2", 4, 6 /*N/m2*/, 0 /*kgf/mm2*/, 1.01972E-07},
    {"pressure: kgf/mm2 -> atm", 4, 0 /*kgf/mm2*/, 14 /*atm*/, 96.781249221},

    {"moment: kgf･m -> N･m", 5, 2 /*kgf･m*/, 5 /*N･m*/, 9.80665},
    {"moment: kN･m -> kgf･m", 5, 6 /*kN･m*/, 2 /*kgf･m*/, 101.9716213},
    {"moment: kgf･mm -> kN･m", 5, 0 /*kgf･mm*/, 6 /*kN･m*/, 9.80665E-06},

    {"time: 日(d) -> 秒(s)", 6, 3 /*日(d)*/, 0 /*秒(s)*/, 86400},
    {"time: 日(d) -> 分(min)", 6, 3 /*日(d)*/, 1 /*分(min)*/, 1440},
    {"time: 時(h) -> 分(min)", 6, 2 /*時(h)*/, 1 /*分(min)*/, 60},
    {"time: 秒(s) -> 日(d)", 6, 0 /*秒(s)*/, 3 /*日(d)*/, 1.15741E-05},
    {"time: 秒(s) -> 時(h)", 6, 0 /*秒(s)*/, 2 /*時(h)*/, 0.000277778},
    {"time: 分(min) -> 時(h)", 6, 1 /*分(min)*/, 2 /*時(h)*/, 0.016666667},

    {"angle: deg -> rad", 7, 0 /*deg*/, 1 /*rad*/, 0.017453293},
    {"angle: rad -> deg", 7, 1 /*rad*/, 0 /*deg*/, 57.29577951},
    {"angle: grad -> deg", 7, 2 /*grad*/, 0 /*deg*/, 0.9},

    {"density: g/cm3 -> kg/m3", 8, 0 /*g/cm3*/, 1 /*kg/m3*/, 1000},
    {"density: g/cm3 -> lb/ft3", 8, 0 /*g/cm3*/, 3 /*lb/ft3*/, 62.42691048},
    {"density: lb/in3 -> g/cm3", 8, 2 /*lb/in3*/, 0 /*g/cm3*/, 27.68037032},
    {"density: lb/ft3 -> lb/bbl", 8, 3 /*lb/ft3*/, 4 /*lb/bbl*/, 5.614},
    {"density: lb/bbl -> lb/ft3", 8, 4 /*lb/bbl*/, 3 /*lb/ft3*/, 0.178126113},
    {"density: lb/USgal -> lb/bbl", 8, 5 /*lb/USgal*/, 4 /*lb/bbl*/, 42},
    {"density: lb/in3 -> lb/bbl", 8, 2 /*lb/in3*/, 4 /*lb/bbl*/, 9703},
    {"density: kg/m3 -> lb/in3", 8, 1 /*kg/m3*/, 2 /*lb/in3*/, 3.61267E-05},
    {"density: lb/bbl -> lb/USgal", 8, 4 /*lb/bbl*/, 5 /*lb/USgal*/, 0.023809524},

    {"unit weight: gf/cm3 -> N/m3", 9, 0 /*gf/cm3*/, 6 /*N/m3*/, 9806.65},
    {"unit weight: kgf/m3 -> N/m3", 9, 1 /*kgf/m3*/, 6 /*N/m3*/, 9.80665},
    {"unit weight: N/m3 -> kgf/m3", 9, 6 /*N/m3*/, 1 /*kgf/m3*/, 0.101971621},
    {"unit weight: lbf/in3 -> N/m3", 9, 2 /*lbf/in3*/, 6 /*N/m3*/, 271451.7036},
    {"unit weight: N/m3 -> lbf/in3", 9, 6 /*N/m3*/, 2 /*lbf/in3*/, 3.6839E-06},
    {"unit weight: N/m3 -> gf/cm3", 9, 6 /*N/m3*/, 0 /*gf/cm3*/, 0.000101972},

    {"viscosity: P -> cP", 10, 3 /*P*/, 4 /*cP*/, 100},
    {"viscosity: g/cm･s -> P", 10, 0 /*g/cm･s*/, 3 /*P*/, 1},
    {"viscosity: Pa･s -> P", 10, 5 /*Pa･s*/, 3 /*P*/, 10},
    {"viscosity: cP -> Pa･s", 10, 4 /*cP*/, 5 /*Pa･s*/, 0.001},
    {"viscosity: kg/m･h -> Pa･s", 10, 2 /*kg/m･h*/, 5 /*Pa･s*/, 0.000277778},
    {"viscosity: lb/ft･s -> P", 10, 6 /*lb/ft･s*/, 3 /*P*/, 14.88188976},
    {"viscosity: lb/ft･s -> Pa･s", 10, 6 /*lb/ft･s*/, 5 /*Pa･s*/, 1.488188976},

    {"kinematic viscosity: St -> cSt", 11, 4 /*St*/, 5 /*cSt*/, 100},
    {"kinematic viscosity: cSt -> mm2/s", 11, 5 /*cSt*/, 0 /*mm2/s*/, 1},
    {"kinematic viscosity: m2/s -> cSt", 11, 2 /*m2/s*/, 5 /*cSt*/, 1000000},
    {"kinematic viscosity: ft2/s -> m2/s", 11, 6 /*ft2/s*/, 2 /*m2/s*/, 0.09290304},
    {"kinematic viscosity: ft2/h -> m2/s", 11, 7 /*ft2/h*/, 2 /*m2/s*/, 2.58064E-05},
    {"kinematic viscosity: cSt -> ft2/s", 11, 5 /*cSt*/, 6 /*ft2/s*/, 1.07639E-05},
    {"kinematic viscosity: cm2/s -> ft2/s", 11, 1 /*cm2/s*/, 6 /*ft2/s*/, 0.001076391},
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
