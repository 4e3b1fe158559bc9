// Name lookup: indices, display texts, ASCII spellings, and the names it must refuse.
#include "cli/unit_lookup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kanzaro::cli {
namespace {

struct CategoryCase {
  const char* name;
  std::optional<int> expected;
};

TEST(FindCategory, MatchesIndexDisplayTextAndAsciiSpelling) {
  const CategoryCase cases[] = {
      {"0", 0},
      {"12", 12},
      {"007", 7},
      {"13", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"-1", std::nullopt},
      {"長さ", 0},
      {"length", 0},
      {"力・重量", 3},      // U+30FB
      {"力･重量", 3},       // any middle dot is the catalogue's
      {"ﾓｰﾒﾝﾄ･ﾄﾙｸ", 5},     // half-width katakana
      {"ｌｅｎｇｔｈ", 0},  // full-width ASCII
      {"unit-weight", 9},
      {"kinematic-viscosity", 11},
      {"温度", 12},
      {"temperature", 12},
      {"Length", 0},
      {"UNIT-WEIGHT", 9},
      {"lenght", std::nullopt},
      {"length ", std::nullopt},
      {" 0", std::nullopt},
      {"", std::nullopt},
  };
  for (const CategoryCase& c : cases) {
    EXPECT_EQ(FindCategory(c.name), c.expected) << '"' << c.name << '"';
  }
}

struct UnitCase {
  int category;
  const char* name;
  std::optional<int> expected;
};

TEST(FindUnit, MatchesIndexDisplayTextAndAsciiSpelling) {
  const UnitCase cases[] = {
      {0, "7", 7},
      {0, "8", std::nullopt},
      {7, "3", std::nullopt},
      {0, "mile", 7},
      {0, "MM", 0},  // typed in capitals
      {0, "KM", 3},
      {0, "Km", 3},
      {0, "ｋｍ", 3},
      {0, "㎞", 3},
      {0, "mi", 7},
      {0, "Mile", 7},
      {2, "US gal", 6},
      {2, "USgal", 6},
      {2, "US  gal", std::nullopt},
      {4, "Pa", 7},
      {5, "kgf･m", 2},
      {5, "kgf.m", 2},
      {5, "kgf・m", 2},  // U+30FB
      {5, "kgf·m", 2},   // U+00B7
      {5, "kgf-m", 2},
      {5, "Nm", 5},
      {5, "N⋅m", 5},  // U+22C5
      {6, "秒(s)", 0},
      {6, "s", 0},
      {6, "min", 1},
      {6, "日(d)", 3},
      {10, "Pa.s", 5},
      {10, "Pa･s", 5},
      {12, "ﾟC", 0},
      {12, "degC", 0},
      {12, "°C", 0},
      {12, "℃", 0},
      {12, "℉", 1},
      {12, "\u212A", 2},  // the Kelvin sign
      {12, "kelvin", 2},
      {12, "c", std::nullopt},
      {12, "K", 2},
      {4, "psi", 10},
      {4, "PSI", 10},
      {4, "ｋｇｆ／ｃｍ２", 1},
      {4, "kgf/cm²", 1},
      {4, "MPA", 9},
      {4, "mpa", std::nullopt},  // millipascal, never MPa
      {4, "mPa", std::nullopt},
      {4, "mmaq", 3},
      {1, "m²", 2},
      {1, "㎡", 2},
      {2, "gal", 6},
      {2, "US GAL", 6},
      {10, "mPa.s", 4},
      {10, "MPa.s", std::nullopt},  // not cP
      {10, "pa·s", 5},
      {11, "ｃＳｔ", 5},
      {6, "（s）", std::nullopt},
      {6, "秒（s）", 0},
      {6, "HR", 2},
      {7, "°", 0},
      {7, "gon", 2},
      {12, "mm", std::nullopt},  // a unit of another category
  };
  for (const UnitCase& c : cases) {
    EXPECT_EQ(FindUnit(UnitCatalogue::Category(c.category), c.name), c.expected)
        << "category " << c.category << " \"" << c.name << '"';
  }
}

// No spelling of one unit may shadow another unit of the same category.
TEST(FindUnit, EverySpellingOfEveryUnitFindsThatUnit) {
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    for (int i = 0; i < category.UnitCount(); ++i) {
      const UnitName& unit = category.units[static_cast<std::size_t>(i)];
      EXPECT_EQ(FindUnit(category, unit.text), i) << category.ascii << ' ' << unit.text;
      EXPECT_EQ(FindUnit(category, unit.ascii), i) << category.ascii << ' ' << unit.ascii;
      EXPECT_EQ(FindUnit(category, std::to_string(i)), i) << category.ascii << ' ' << i;
    }
  }
}

struct ResolveCase {
  const char* category;
  const char* from;
  const char* to;
  const char* error;  // nullptr: resolves
};

TEST(ResolveUnits, NamesTheNameItDoesNotKnow) {
  const ResolveCase cases[] = {
      {"length", "km", "mile", nullptr},
      {"xyz", "km", "mile", "error: unknown category \"xyz\""},
      {"length", "xyz", "mile", "error: unknown unit \"xyz\" in length"},
      {"length", "km", "xyz", "error: unknown unit \"xyz\" in length"},
      {"length", "8", "0", "error: unknown unit \"8\" in length"},
      {"time", "s", "kg", "error: unknown unit \"kg\" in time"},
      {"length", "kmm", "m", "error: unknown unit \"kmm\" in length; did you mean km?"},
      {"lenght", "km", "m", "error: unknown category \"lenght\"; did you mean length?"},
      {"pressure", "mpa", "Pa", "error: unknown unit \"mpa\" in pressure; did you mean MPa?"},
      {"length", "kPa", "m",
       "error: unknown unit \"kPa\" in length; \"kPa\" is a unit of pressure"},
      {"length", "\u202Ekm", "m",
       "error: unknown unit \"\\xE2\\x80\\xAEkm\" in length; did you mean km?"},
      {"a\tb\nc", "m", "mm", "error: unknown category \"a\\x09b\\x0Ac\""},
  };
  for (const ResolveCase& c : cases) {
    std::string error;
    const auto units = ResolveUnits(c.category, c.from, c.to, error);
    if (c.error == nullptr) {
      EXPECT_TRUE(units.has_value()) << error;
    } else {
      EXPECT_FALSE(units.has_value()) << c.error;
      EXPECT_EQ(error, c.error);
    }
  }
  std::string error;
  const auto units = ResolveUnits("6", "秒(s)", "d", error);
  ASSERT_TRUE(units.has_value());
  EXPECT_EQ(units->category, 6);
  EXPECT_EQ(units->source, 0);
  EXPECT_EQ(units->target, 3);
}

// Indices for all three names, mixed with spellings: leading zeros, the
// catalogue's bounds, and the name an error points at.
TEST(ResolveUnits, ReadsIndexNames) {
  struct IndexCase {
    const char* category;
    const char* from;
    const char* to;
    ResolvedUnits expected;
    const char* error;  // nullptr: resolves to `expected`
  };
  const IndexCase cases[] = {
      {"0", "3", "7", {0, 3, 7}, nullptr},
      {"12", "2", "0", {12, 2, 0}, nullptr},
      {"4", "14", "10", {4, 14, 10}, nullptr},
      {"04", "07", "00", {4, 7, 0}, nullptr},
      {"007", "0", "1", {7, 0, 1}, nullptr},
      {"7", "length", "rad", {}, "error: unknown unit \"length\" in angle"},
      {"7", "deg", "1", {7, 0, 1}, nullptr},
      {"13", "0", "0", {}, "error: unknown category \"13\""},
      {"4", "15", "0", {}, "error: unknown unit \"15\" in pressure"},
      {"4", "0", "15", {}, "error: unknown unit \"15\" in pressure"},
      {"7", "2", "3", {}, "error: unknown unit \"3\" in angle"},
      {"1", "/", "0", {}, "error: unknown unit \"/\" in area"},  // '/' is '0' - 1
      {"1", ":", "0", {}, "error: unknown unit \":\" in area"},  // ':' is '9' + 1
  };
  for (const IndexCase& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " " + c.from + " " + c.to);
    std::string error;
    const auto units = ResolveUnits(c.category, c.from, c.to, error);
    if (c.error != nullptr) {
      EXPECT_FALSE(units.has_value());
      EXPECT_EQ(error, c.error);
      continue;
    }
    ASSERT_TRUE(units.has_value()) << error;
    EXPECT_EQ(units->category, c.expected.category);
    EXPECT_EQ(units->source, c.expected.source);
    EXPECT_EQ(units->target, c.expected.target);
  }
}

// [CATEGORY] FROM TO: the category left out when FROM names it, and the
// errors that say why it cannot be.
TEST(ResolveOperands, InfersTheCategoryFromFrom) {
  struct OperandCase {
    std::vector<std::string_view> operands;
    OperandsStatus status;
    ResolvedUnits expected;
    std::size_t names;
    const char* error;
  };
  // clang-format off
  const OperandCase cases[] = {
      {{"km", "mile", "1"},           OperandsStatus::kResolved, {0, 3, 7}, 2, ""},
      {{"psi", "kPa"},                OperandsStatus::kResolved, {4, 10, 8}, 2, ""},
      {{"℃", "K"},                    OperandsStatus::kResolved, {12, 0, 2}, 2, ""},
      {{"length", "km", "mile", "1"}, OperandsStatus::kResolved, {0, 3, 7}, 3, ""},
      {{"0", "3", "7"},               OperandsStatus::kResolved, {0, 3, 7}, 3, ""},
      {{"length", "km"},              OperandsStatus::kTooFew,   {}, 0, ""},
      {{"km"},                        OperandsStatus::kTooFew,   {}, 0, ""},
      {{"km", "kPa", "1"},            OperandsStatus::kUnknown,  {}, 2,
       "error: \"km\" is a unit of length and \"kPa\" of pressure; FROM and TO must be of one category"},
      {{"km", "7"},                   OperandsStatus::kUnknown,  {}, 2,
       "error: \"7\" is an index, which needs the category: CATEGORY FROM TO"},
      {{"13", "0", "0"},              OperandsStatus::kUnknown,  {}, 0, "error: unknown category \"13\""},
      {{"kmm", "mile"},               OperandsStatus::kUnknown,  {}, 0,
       "error: unknown category or unit \"kmm\"; did you mean km or kNm?"},
      {{"lenght", "km", "mile"},      OperandsStatus::kUnknown,  {}, 0,
       "error: unknown category or unit \"lenght\"; did you mean length?"},
      {{"km", "mille"},               OperandsStatus::kUnknown,  {}, 2,
       "error: unknown unit \"mille\" in length; did you mean mile?"},
  };
  // clang-format on
  for (const OperandCase& c : cases) {
    SCOPED_TRACE(std::string(c.operands[0]) + " " +
                 std::string(c.operands.size() > 1 ? c.operands[1] : ""));
    ResolvedUnits units;
    std::size_t names = 0;
    std::string error;
    EXPECT_EQ(ResolveOperands(c.operands, units, names, error), c.status);
    EXPECT_EQ(error, c.error);
    if (c.status != OperandsStatus::kResolved) continue;
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(units.category, c.expected.category);
    EXPECT_EQ(units.source, c.expected.source);
    EXPECT_EQ(units.target, c.expected.target);
  }
}

}  // namespace
}  // namespace kanzaro::cli
