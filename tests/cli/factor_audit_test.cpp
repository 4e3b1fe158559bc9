// The texts of the factor audit: listed factors with the table's digits, exact
// factors with 17 digits, deviations in %+.3e form; and the table's shape.
#include "cli/factor_audit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/unit_lookup.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {
namespace {

struct FactorTextCase {
  double factor;
  const char* listed;
  const char* exact;
};

TEST(FactorAuditText, ListedShortestExactSeventeenDigits) {
  // clang-format off
  const FactorTextCase cases[] = {
      {1,           "1",           "1"},
      {0.1,         "0.1",         "0.10000000000000001"},
      {0.621371192, "0.621371192", "0.62137119200000002"},
      {2.204585538, "2.204585538", "2.2045855379999999"},
      {1609.344,    "1609.344",    "1609.3440000000001"},
      {9.80665E-06, "9.80665e-06", "9.8066500000000004e-06"},
      {1.0 / 3,     "0.3333333333333333", "0.33333333333333331"},
      {1e22,        "1e+22",       "1e+22"},
  };
  // clang-format on
  for (const FactorTextCase& c : cases) {
    EXPECT_EQ(ListedFactorText(c.factor), c.listed) << c.listed;
    EXPECT_EQ(ExactFactorText(c.factor), c.exact) << c.listed;
  }
}

TEST(FactorAuditText, DeviationHasSignThreeDecimalsAndTwoDigitExponent) {
  EXPECT_EQ(DeviationText(1, 1), "+0.000e+00");
  EXPECT_EQ(DeviationText(1.0001, 1), "+1.000e-04");
  EXPECT_EQ(DeviationText(0.99995, 1), "-5.000e-05");
  EXPECT_EQ(DeviationText(3, 2), "+5.000e-01");
  EXPECT_EQ(DeviationText(0.621371192, 0.62137119223733395), "-3.820e-10");
}

std::vector<std::string> Fields(const std::string& line) {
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
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "category\tfrom\tto\tlisted\texact\tdeviation");
  for (int c = 0; c < UnitCatalogue::kTemperature; ++c) {
    const UnitCategory& category = UnitCatalogue::Category(c);
    for (int from = 0; from < category.UnitCount(); ++from) {
      for (int to = 0; to < category.UnitCount(); ++to) {
        ASSERT_TRUE(std::getline(in, line)) << category.ascii;
        const std::vector<std::string> fields = Fields(line);
        ASSERT_EQ(fields.size(), 6u) << line;
        std::string error;
        const auto units = ResolveUnits(fields[0], fields[1], fields[2], error);
        ASSERT_TRUE(units.has_value()) << line;
        EXPECT_EQ(units->category, c) << line;
        EXPECT_EQ(units->source, from) << line;
        EXPECT_EQ(units->target, to) << line;
        if (from == to) {
          EXPECT_EQ(fields[3] + fields[4] + fields[5], "11+0.000e+00") << line;
        }
      }
    }
  }
  EXPECT_FALSE(std::getline(in, line)) << line;
}

}  // namespace
}  // namespace kanzaro::cli
