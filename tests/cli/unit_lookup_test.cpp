// Name lookup: indices, display texts, ASCII spellings, and the names it must refuse.
#include "cli/unit_lookup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
      {"力・重量", 3},            // U+30FB
      {"力･重量", std::nullopt},  // U+FF65 is a different dot
      {"unit-weight", 9},
      {"kinematic-viscosity", 11},
      {"温度", 12},
      {"temperature", 12},
      {"Length", std::nullopt},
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
      {0, "MM", std::nullopt},
      {2, "US gal", 6},
      {2, "USgal", 6},
      {2, "US  gal", std::nullopt},
      {4, "Pa", 7},
      {5, "kgf･m", 2},
      {5, "kgf.m", 2},
      {5, "kgf・m", std::nullopt},  // U+30FB is not the unit's dot
      {6, "秒(s)", 0},
      {6, "s", 0},
      {6, "min", 1},
      {6, "日(d)", 3},
      {10, "Pa.s", 5},
      {10, "Pa･s", 5},
      {12, "ﾟC", 0},
      {12, "degC", 0},
      {12, "°C", std::nullopt},  // U+00B0 is not the catalogue's degree sign
      {12, "K", 2},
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
      {"length", "xyz", "mile", "error: unknown unit \"xyz\" in 長さ"},
      {"length", "km", "xyz", "error: unknown unit \"xyz\" in 長さ"},
      {"length", "8", "0", "error: unknown unit \"8\" in 長さ"},
      {"time", "s", "kg", "error: unknown unit \"kg\" in 時間"},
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
      {"7", "length", "rad", {}, "error: unknown unit \"length\" in 角度"},
      {"7", "deg", "1", {7, 0, 1}, nullptr},
      {"13", "0", "0", {}, "error: unknown category \"13\""},
      {"4", "15", "0", {}, "error: unknown unit \"15\" in 圧力・応力"},
      {"4", "0", "15", {}, "error: unknown unit \"15\" in 圧力・応力"},
      {"7", "2", "3", {}, "error: unknown unit \"3\" in 角度"},
      {"1", "/", "0", {}, "error: unknown unit \"/\" in 面積"},  // '/' is '0' - 1
      {"1", ":", "0", {}, "error: unknown unit \":\" in 面積"},  // ':' is '9' + 1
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

}  // namespace
}  // namespace kanzaro::cli
