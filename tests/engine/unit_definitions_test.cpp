// The exact unit definitions: a few factors against published values, properties
// over every pair that a wrong definition breaks, how far each listed factor is
// from its exact one, and the definition texts.
#include "engine/unit_definitions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "engine/catalogue.h"
#include "engine/factor_table.h"
#include "tests/engine/equal_size_units.h"

namespace kanzaro {
namespace {

using namespace categories;

// A source and a target unit of one category.
struct UnitPair {
  int category;
  int from;
  int to;
};

std::string PairName(int category, int from, int to) {
  const UnitCategory& c = UnitCatalogue::Category(category);
  return std::string(c.ascii) + ": " + std::string(c.units[static_cast<std::size_t>(from)].ascii) +
         " -> " + std::string(c.units[static_cast<std::size_t>(to)].ascii);
}

double Listed(int category, int from, int to) {
  return FactorTableOf(category).Row(from)[static_cast<std::size_t>(to)];
}

bool SameQuantity(const ExactQuantity& a, const ExactQuantity& b) {
  return a.pi_power == b.pi_power && a.numerator * b.denominator == b.numerator * a.denominator;
}

// The nearest double to each published exact value (NIST SP 811, appendix B),
// or, where the value does not end, to its exact ratio as computed by Python's
// fractions and a 100-digit pi.
TEST(UnitDefinitionsTest, NamedPairsMatchPublishedValues) {
  struct Case {
    UnitPair units;
    double expected;
  };
  const Case cases[] = {
      {{kLength, length::kIn, length::kMm}, 25.4},
      {{kLength, length::kMile, length::kKm}, 1.609344},
      {{kLength, length::kFt, length::kM}, 0.3048},
      {{kVolume, volume::kUsGal, volume::kM3}, 0.003785411784},
      {{kVolume, volume::kBbl, volume::kM3}, 0.158987294928},
      {{kVolume, volume::kM3, volume::kUsGal}, 264.1720523581484},
      {{kVolume, volume::kBbl, volume::kIn3}, 9702},
      {{kForce, force::kLbf, force::kN}, 4.4482216152605},
      {{kForce, force::kN, force::kLbf}, 0.22480894309971047},
      {{kPressure, pressure::kLbfPerIn2, pressure::kPa}, 6894.757293168362},
      {{kPressure, pressure::kMmHg, pressure::kPa}, 133.322387415},
      {{kPressure, pressure::kMmH2O, pressure::kPa}, 9.80665},
      {{kPressure, pressure::kAtm, pressure::kPa}, 101325},
      {{kPressure, pressure::kAtm, pressure::kMmHg}, 759.9998917256113},
      {{kMoment, moment::kKgfM, moment::kNM}, 9.80665},
      {{kTime, time::kDay, time::kSecond}, 86400},
      {{kTime, time::kSecond, time::kDay}, 1.0 / 86400},
      {{kAngle, angle::kRad, angle::kDeg}, 57.29577951308232},
      {{kAngle, angle::kDeg, angle::kRad}, 0.017453292519943295},
      {{kAngle, angle::kRad, angle::kGrad}, 63.66197723675813},
      {{kAngle, angle::kGrad, angle::kDeg}, 0.9},
      {{kDensity, density::kLbPerFt3, density::kKgPerM3}, 16.018463373960138},
      {{kUnitWeight, unit_weight::kLbfPerUsGal, unit_weight::kNPerM3}, 1175.0958334472443},
      {{kViscosity, viscosity::kP, viscosity::kPaS}, 0.1},
      {{kViscosity, viscosity::kLbPerFtS, viscosity::kPaS}, 1.4881639435695537},
      {{kKinematicViscosity, kinematic_viscosity::kSt, kinematic_viscosity::kM2PerS}, 0.0001},
      {{kKinematicViscosity, kinematic_viscosity::kFt2PerH, kinematic_viscosity::kM2PerS},
       2.58064e-05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PairName(c.units.category, c.units.from, c.units.to));
    EXPECT_EQ(ExactFactor(c.units.category, c.units.from, c.units.to), c.expected);
  }
}

// Exact arithmetic: going through a third unit changes nothing, and a unit to
// itself is exactly 1. A definition that got lost or a wrong rational shows here.
TEST(UnitDefinitionsTest, ExactRatiosChainAndAUnitToItselfIsOne) {
  for (int c = 0; c < kFactorCategoryCount; ++c) {
    const int n = kUnitCounts[c];
    for (int a = 0; a < n; ++a) {
      const ExactQuantity self = ExactRatioOf(c, a, a);
      EXPECT_TRUE(self.pi_power == 0 && self.numerator == self.denominator) << PairName(c, a, a);
      EXPECT_EQ(ExactFactor(c, a, a), 1.0) << PairName(c, a, a);
      for (int b = 0; b < n; ++b) {
        const ExactQuantity ab = ExactRatioOf(c, a, b);
        for (int d = 0; d < n; ++d) {
          const ExactQuantity bd = ExactRatioOf(c, b, d);
          const ExactQuantity through{ab.numerator * bd.numerator, ab.denominator * bd.denominator,
                                      ab.pi_power + bd.pi_power};
          EXPECT_TRUE(SameQuantity(through, ExactRatioOf(c, a, d)))
              << PairName(c, a, d) << " through " << PairName(c, b, b);
        }
      }
    }
  }
}

// Units that are one size by definition must come out exactly equal, whatever
// path their definitions take.
TEST(UnitDefinitionsTest, UnitsOfOneSizeHaveTheExactFactorOne) {
  for (const EqualSizeUnits& pair : kEqualSizeUnits) {
    const ExactQuantity ratio = ExactRatioOf(pair.category, pair.first, pair.second);
    EXPECT_TRUE(ratio.pi_power == 0 && ratio.numerator == ratio.denominator)
        << PairName(pair.category, pair.first, pair.second);
  }
}

// gf/cm3 .. lbf/USgal are g/cm3 .. lb/USgal under standard gravity, which cancels.
TEST(UnitDefinitionsTest, UnitWeightRatiosEqualTheDensityRatiosOfTheirMasses) {
  for (int a = 0; a < kUnitCounts[kDensity]; ++a) {
    for (int b = 0; b < kUnitCounts[kDensity]; ++b) {
      EXPECT_TRUE(SameQuantity(ExactRatioOf(kUnitWeight, a, b), ExactRatioOf(kDensity, a, b)))
          << PairName(kUnitWeight, a, b);
    }
  }
}

// A typo in a definition or in a table shows up as a large deviation. The listed
// factors rest on rounded sizes (a pound of 453.6 g, a US gallon of 3785.011355
// cm3...), so the bound is loose; the pairs above 1e-5 are printed for a reader.
TEST(UnitDefinitionsTest, EveryListedFactorLiesNearItsExactFactor) {
  int above_1e5 = 0;
  for (int c = 0; c < kFactorCategoryCount; ++c) {
    const FactorTable& exact = ExactFactorTableOf(c);
    ASSERT_EQ(exact.Size(), FactorTableOf(c).Size());
    for (int a = 0; a < exact.Size(); ++a) {
      ASSERT_EQ(exact.Row(a).size(), FactorTableOf(c).Row(a).size());
      for (int b = 0; b < exact.Size(); ++b) {
        const double exact_factor = exact.Row(a)[static_cast<std::size_t>(b)];
        ASSERT_TRUE(std::isfinite(exact_factor) && exact_factor > 0) << PairName(c, a, b);
        const double deviation = (Listed(c, a, b) - exact_factor) / exact_factor;
        EXPECT_LE(std::fabs(deviation), 2e-4) << PairName(c, a, b);
        if (std::fabs(deviation) > 1e-5) {
          ++above_1e5;
          std::printf("  %-40s listed %-14.10g exact %-22.17g deviation %+.3e\n",
                      PairName(c, a, b).c_str(), Listed(c, a, b), exact_factor, deviation);
        }
      }
    }
  }
  std::printf("  %d listed factors deviate by more than 1e-5\n", above_1e5);
}

TEST(UnitDefinitionsTest, DefinitionTextsGiveTheDerivationAndEveryDigit) {
  struct Case {
    struct {
      int category;
      int unit;
    } unit;
    const char* expected;
  };
  const Case cases[] = {
      {{kVolume, volume::kUsGal}, "1 US gal = 231 in3 = 0.003785411784 m3"},
      {{kVolume, volume::kBbl}, "1 bbl = 42 US gal = 0.158987294928 m3"},
      {{kVolume, volume::kMm3}, "1 mm3 = 0.000000001 m3"},
      {{kLength, length::kMile}, "1 mile = 5280 ft = 1609.344 m"},
      {{kForce, force::kLbf}, "1 lbf = 0.45359237 kg x 9.80665 m/s2 = 4.4482216152605 N"},
      {{kPressure, pressure::kMmHg},
       "1 mmHg = 1 mm x 13595.1 kg/m3 x 9.80665 m/s2 = 133.322387415 Pa"},
      {{kPressure, pressure::kAtm}, "1 atm = 101325 Pa"},
      {{kMoment, moment::kKgfM}, "1 kgf\uFF65m = 9.80665 N\uFF65m"},
      {{kTime, time::kDay}, "1 \u65E5(d) = 24 h = 86400 s"},
      // Expansions that do not end: 21 significant digits, cut, then "...".
      {{kViscosity, viscosity::kKgPerMH},
       "1 kg/m\uFF65h = 0.000277777777777777777777... Pa\uFF65s"},
      {{kPressure, pressure::kLbfPerIn2}, "1 lbf/in2 = 6894.75729316836133672... Pa"},
      {{kAngle, angle::kDeg}, "1 deg = pi/180 rad = 0.0174532925199432957692... rad"},
      {{kAngle, angle::kRad}, "1 rad = 1 rad"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DefinitionText(c.unit.category, c.unit.unit), c.expected);
  }
}

// The exact ratio as text: whole decimals, lowest-terms fractions, pi by name.
TEST(UnitDefinitionsTest, ExactRatioTexts) {
  struct Case {
    UnitPair units;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
      // whole decimals
      {{kLength, length::kFt, length::kM}, "0.3048"},             {{kLength, length::kMm, length::kMm}, "1"},
      {{kVolume, volume::kUsGal, volume::kM3}, "0.003785411784"}, {{kVolume, volume::kBbl, volume::kIn3}, "9702"},
      {{kVolume, volume::kMm3, volume::kM3}, "0.000000001"},      {{kAngle, angle::kGrad, angle::kDeg}, "0.9"},
      // fractions in lowest terms
      {{kLength, length::kM, length::kFt}, "1250/381"},           {{kTime, time::kSecond, time::kDay}, "1/86400"},
      {{kAngle, angle::kDeg, angle::kGrad}, "10/9"},
      // pi by name
      {{kAngle, angle::kDeg, angle::kRad}, "pi/180"},             {{kAngle, angle::kRad, angle::kDeg}, "180/pi"},
      {{kAngle, angle::kGrad, angle::kRad}, "pi/200"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(ExactRatioText(c.units.category, c.units.from, c.units.to), c.expected)
        << PairName(c.units.category, c.units.from, c.units.to);
  }
}

// Every ratio without pi, read back, is the exact factor: a decimal through
// from_chars, a fraction through exact division.
TEST(UnitDefinitionsTest, ExactRatioTextsReadBackAsTheExactFactor) {
  for (int c = 0; c < kFactorCategoryCount; ++c) {
    for (int a = 0; a < kUnitCounts[c]; ++a) {
      for (int b = 0; b < kUnitCounts[c]; ++b) {
        const std::string text = ExactRatioText(c, a, b);
        if (text.find("pi") != std::string::npos) continue;  // the named cases above
        const std::size_t slash = text.find('/');
        double value = 0;
        if (slash == std::string::npos) {
          value = std::stod(text);
        } else {
          value = RoundQuotientToDouble(BigUnsigned::FromDecimal(text.substr(0, slash)),
                                        BigUnsigned::FromDecimal(text.substr(slash + 1)));
        }
        EXPECT_EQ(value, ExactFactor(c, a, b)) << PairName(c, a, b) << " " << text;
      }
    }
  }
}

}  // namespace
}  // namespace kanzaro
