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

namespace kanzaro {
namespace {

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
    int category;
    int from;
    int to;
    double expected;
  };
  const Case cases[] = {
      {0, 4 /*in*/, 0 /*mm*/, 25.4},
      {0, 7 /*mile*/, 3 /*km*/, 1.609344},
      {0, 5 /*ft*/, 2 /*m*/, 0.3048},
      {2, 6 /*US gal*/, 2 /*m3*/, 0.003785411784},
      {2, 5 /*bbl*/, 2 /*m3*/, 0.158987294928},
      {2, 2 /*m3*/, 6 /*US gal*/, 264.1720523581484},
      {2, 5 /*bbl*/, 3 /*in3*/, 9702},
      {3, 5 /*lbf*/, 3 /*N*/, 4.4482216152605},
      {3, 3 /*N*/, 5 /*lbf*/, 0.22480894309971047},
      {4, 10 /*lbf/in2*/, 7 /*Pa*/, 6894.757293168362},
      {4, 12 /*mmHg*/, 7 /*Pa*/, 133.322387415},
      {4, 3 /*mmH2O*/, 7 /*Pa*/, 9.80665},
      {4, 14 /*atm*/, 7 /*Pa*/, 101325},
      {4, 14 /*atm*/, 12 /*mmHg*/, 759.9998917256113},
      {5, 2 /*kgf.m*/, 5 /*N.m*/, 9.80665},
      {6, 3 /*d*/, 0 /*s*/, 86400},
      {6, 0 /*s*/, 3 /*d*/, 1.0 / 86400},
      {7, 1 /*rad*/, 0 /*deg*/, 57.29577951308232},
      {7, 0 /*deg*/, 1 /*rad*/, 0.017453292519943295},
      {7, 1 /*rad*/, 2 /*grad*/, 63.66197723675813},
      {7, 2 /*grad*/, 0 /*deg*/, 0.9},
      {8, 3 /*lb/ft3*/, 1 /*kg/m3*/, 16.018463373960138},
      {9, 5 /*lbf/USgal*/, 6 /*N/m3*/, 1175.0958334472443},
      {10, 3 /*P*/, 5 /*Pa.s*/, 0.1},
      {10, 6 /*lb/ft.s*/, 5 /*Pa.s*/, 1.4881639435695537},
      {11, 4 /*St*/, 2 /*m2/s*/, 0.0001},
      {11, 7 /*ft2/h*/, 2 /*m2/s*/, 2.58064e-05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PairName(c.category, c.from, c.to));
    EXPECT_EQ(ExactFactor(c.category, c.from, c.to), c.expected);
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
  struct Case {
    int category;
    int first;
    int second;
  };
  const Case cases[] = {
      {4, 2, 3},   // kgf/m2 = mmH2O
      {4, 5, 9},   // N/mm2 = MPa
      {4, 6, 7},   // N/m2 = Pa
      {10, 0, 3},  // g/cm･s = P
      {10, 1, 5},  // kg/m･s = Pa･s
      {11, 0, 5},  // mm2/s = cSt
      {11, 1, 4},  // cm2/s = St
  };
  for (const Case& c : cases) {
    const ExactQuantity ratio = ExactRatioOf(c.category, c.first, c.second);
    EXPECT_TRUE(ratio.pi_power == 0 && ratio.numerator == ratio.denominator)
        << PairName(c.category, c.first, c.second);
  }
}

// gf/cm3 .. lbf/USgal are g/cm3 .. lb/USgal under standard gravity, which cancels.
TEST(UnitDefinitionsTest, UnitWeightRatiosEqualTheDensityRatiosOfTheirMasses) {
  constexpr int kDensity = 8;
  constexpr int kUnitWeight = 9;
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
    int category;
    int unit;
    const char* expected;
  };
  const Case cases[] = {
      {2, 6, "1 US gal = 231 in3 = 0.003785411784 m3"},
      {2, 5, "1 bbl = 42 US gal = 0.158987294928 m3"},
      {2, 0, "1 mm3 = 0.000000001 m3"},
      {0, 7, "1 mile = 5280 ft = 1609.344 m"},
      {3, 5, "1 lbf = 0.45359237 kg x 9.80665 m/s2 = 4.4482216152605 N"},
      {4, 12, "1 mmHg = 1 mm x 13595.1 kg/m3 x 9.80665 m/s2 = 133.322387415 Pa"},
      {4, 14, "1 atm = 101325 Pa"},
      {5, 2, "1 kgf\uFF65m = 9.80665 N\uFF65m"},
      {6, 3, "1 \u65E5(d) = 24 h = 86400 s"},
      // Expansions that do not end: 21 significant digits, cut, then "...".
      {10, 2, "1 kg/m\uFF65h = 0.000277777777777777777777... Pa\uFF65s"},
      {4, 10, "1 lbf/in2 = 6894.75729316836133672... Pa"},
      {7, 0, "1 deg = pi/180 rad = 0.0174532925199432957692... rad"},
      {7, 1, "1 rad = 1 rad"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DefinitionText(c.category, c.unit), c.expected);
  }
}

// The exact ratio as text: whole decimals, lowest-terms fractions, pi by name.
TEST(UnitDefinitionsTest, ExactRatioTexts) {
  struct Case {
    int category;
    int from;
    int to;
    const char* expected;
  };
  const Case cases[] = {
      {0, 5 /*ft*/, 2 /*m*/, "0.3048"},    {0, 0 /*mm*/, 0 /*mm*/, "1"},
      {0, 2 /*m*/, 5 /*ft*/, "1250/381"},  {2, 6 /*US gal*/, 2 /*m3*/, "0.003785411784"},
      {2, 5 /*bbl*/, 3 /*in3*/, "9702"},   {2, 0 /*mm3*/, 2 /*m3*/, "0.000000001"},
      {6, 0 /*s*/, 3 /*d*/, "1/86400"},    {7, 0 /*deg*/, 1 /*rad*/, "pi/180"},
      {7, 1 /*rad*/, 0 /*deg*/, "180/pi"}, {7, 2 /*grad*/, 1 /*rad*/, "pi/200"},
      {7, 0 /*deg*/, 2 /*grad*/, "10/9"},  {7, 2 /*grad*/, 0 /*deg*/, "0.9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExactRatioText(c.category, c.from, c.to), c.expected)
        << PairName(c.category, c.from, c.to);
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
