// The texts of the factor audit: deviations in %+.3e form, the table's shape,
// and the explanation of a pair.
#include "cli/modes/factor_audit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/names/unit_lookup.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {
namespace {

using namespace categories;

// The tests pin the texts that compare the listed conversion factors with the exact ones. They
// check the format of a single deviation, then the TAB-separated table of all pairs, then the
// explanation of one pair, which is compared whole. The table isn't compared with a stored copy:
// its names are sent back through ResolveUnits and must return the indices of the loops that walk
// the catalogue.
TEST(FactorAuditText, DeviationHasSignThreeDecimalsAndTwoDigitExponent) {
  EXPECT_EQ(DeviationText(1, 1), "+0.000e+00");
  EXPECT_EQ(DeviationText(1.0001, 1), "+1.000e-04");
  EXPECT_EQ(DeviationText(0.99995, 1), "-5.000e-05");
  // The deviation is relative to the second argument: (3 - 2) / 2 = 0.5. Divided by the first it
  // would be 0.333, so this row fixes the order of the arguments.
  EXPECT_EQ(DeviationText(3, 2), "+5.000e-01");
  EXPECT_EQ(DeviationText(0.621371192, 0.62137119223733395), "-3.820e-10");
}

std::vector<std::string> Fields(const std::string& line) {
  // Splitting with getline keeps an empty field in the middle but drops one after a final TAB. A
  // row with an empty last column therefore comes out a field short and fails the count of six.
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// Every ordered pair of every factor category once, in catalogue order, named
// so that the lookup finds the pair again.
TEST(WriteAudit, EveryPairInCatalogueOrder) {
  std::ostringstream out;
  WriteAudit(out);
  std::istringstream in(out.str());
  std::string line;
  // Reading the heading first leaves the stream at the first pair, where the loops start.
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "category\tfrom\tto\tlisted\texact\tdeviation");
  // Temperature converts by formula steps and has no factor to audit, so the loop stops before it.
  for (int c = 0; c < UnitCatalogue::kTemperature; ++c) {
    const UnitCategory& category = UnitCatalogue::Category(c);
    for (int from = 0; from < category.UnitCount(); ++from) {
      for (int to = 0; to < category.UnitCount(); ++to) {
        ASSERT_TRUE(std::getline(in, line)) << category.ascii;
        const std::vector<std::string> fields = Fields(line);
        // The count is asserted before fields[0] to fields[5] are read.
        ASSERT_EQ(fields.size(), 6u) << line;
        std::string error;
        // Resolving the printed names shows two things at once: that they are unambiguous, and
        // that the row stands at its place in catalogue order.
        const auto units = ResolveUnits(fields[0], fields[1], fields[2], error);
        ASSERT_TRUE(units.has_value()) << line;
        EXPECT_EQ(units->category, c) << line;
        EXPECT_EQ(units->source, from) << line;
        EXPECT_EQ(units->target, to) << line;
        if (from == to) {
          // Joined without separators, the three columns of a unit paired with itself read "1",
          // "1" and "+0.000e+00".
          EXPECT_EQ(fields[3] + fields[4] + fields[5], "11+0.000e+00") << line;
        }
      }
    }
  }
  // Nothing may follow the last pair, so a repeated or surplus row fails here.
  EXPECT_FALSE(std::getline(in, line)) << line;
}

// The whole story of a pair: both listed directions, the exact factor without
// noise and the exact ratio itself.
TEST(WriteExplanation, FactorPairsAndTemperature) {
  struct Case {
    ResolvedUnits units;
    const char* expected;
  };
  // The US gallon row shows why the product alone proves little: 0.003785011 × 264.2 is within
  // 1e-7 of 1, yet the listed factor is off by 1.059e-04 and only 4 digits hold. The degree row
  // has an irrational ratio, so its decimals end in dots.
  const Case cases[] = {
      {{kVolume, volume::kUsGal, volume::kM3},
       "listed factor  0.003785011\n"
       "mirror factor  264.2\n"
       "product        0.9999999062\n"
       "exact factor   0.003785411784\n"
       "exact ratio    0.003785411784\n"
       "deviation      -1.059e-04\n"
       "trusted digits 4\n"
       "1 US gal = 231 in3 = 0.003785411784 m3\n"
       "1 m3 = 1 m3\n"},
      {{kLength, length::kFt, length::kM},
       "listed factor  0.3048\n"
       "mirror factor  3.280839895\n"
       "product        0.9999999999960001\n"
       "exact factor   0.3048\n"
       "exact ratio    0.3048\n"
       "deviation      +0.000e+00\n"
       "trusted digits 15\n"
       "1 ft = 12 in = 0.3048 m\n"
       "1 m = 1 m\n"},
      {{kAngle, angle::kDeg, angle::kRad},
       "listed factor  0.017453293\n"
       "mirror factor  57.29577951\n"
       "product        1.0000000274514265\n"
       "exact factor   0.017453292519943295\n"
       "exact ratio    pi/180\n"
       "deviation      +2.751e-08\n"
       "trusted digits 8\n"
       "1 deg = pi/180 rad = 0.0174532925199432957692... rad\n"
       "1 rad = 1 rad\n"},
      {{kTemperature, temperature::kKelvin, temperature::kFahrenheit},
       "formula steps  subtract 273.15, multiply by 9, divide by 5, add 32\n"
       "trusted digits 15\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    WriteExplanation(c.units, out);
    EXPECT_EQ(out.str(), c.expected);
  }
}

}  // namespace
}  // namespace kanzaro::cli
