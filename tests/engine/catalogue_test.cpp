// The catalogue's texts, code point by code point where look-alikes lurk, and
// the properties every name keeps: unique, plain where scripts type it.
#include "engine/catalogue.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>

namespace kanzaro {
namespace {

using namespace categories;

// Expected texts are spelled with escapes so that a look-alike character in
// the catalogue cannot hide behind the same look-alike here.
TEST(UnitCatalogue, TrickyTextsMatchCodePointByCodePoint) {
  constexpr int kName = -1;
  struct Case {
    int category;
    int unit;  // kName: the category name
    const char* expected;
  };
  const Case cases[] = {
      {kForce, kName, "\u529B\u30FB\u91CD\u91CF"},           // 力・重量
      {kPressure, kName, "\u5727\u529B\u30FB\u5FDC\u529B"},  // 圧力・応力
      {kMoment, kName,
       "\u30E2\u30FC\u30E1\u30F3\u30C8\u30FB\u30C8\u30EB\u30AF"},  // モーメント・トルク
      {kUnitWeight, kName,
       "\u5358\u4F4D\u4F53\u7A4D\u5F53\u308A\u306E\u91CD\u91CF"},  // 単位体積当りの重量
      {kTemperature, temperature::kCelsius,
       "\uFF9F"
       "C"},
      {kTemperature, temperature::kFahrenheit,
       "\uFF9F"
       "F"},
      {kMoment, moment::kKgfM, "kgf\uFF65m"},
      {kMoment, moment::kKNM, "kN\uFF65m"},
      {kViscosity, viscosity::kGPerCmS, "g/cm\uFF65s"},
      {kViscosity, viscosity::kPaS, "Pa\uFF65s"},
      {kViscosity, viscosity::kLbPerFtH, "lb/ft\uFF65h"},
      {kVolume, volume::kUsGal, "US gal"},
      {kDensity, density::kLbPerUsGal, "lb/USgal"},
      {kUnitWeight, unit_weight::kLbfPerUsGal, "lbf/USgal"},
      {kTime, time::kSecond, "\u79D2(s)"},
      {kTime, time::kMinute, "\u5206(min)"},
      {kPressure, pressure::kMmH2O, "mmH2O"},
      {kPressure, pressure::kAtm, "atm"},
      {kLength, length::kMile, "mile"},
  };
  for (const Case& c : cases) {
    const UnitCategory& category = UnitCatalogue::Category(c.category);
    const std::string_view actual =
        c.unit < 0 ? category.name : category.units[static_cast<std::size_t>(c.unit)].text;
    EXPECT_EQ(actual, c.expected) << "category " << c.category << " unit " << c.unit;
  }
}

// Every unit text in list order, joined with "|", so a changed, dropped or
// reordered unit shows up as a one-line difference: the window's lists and the
// index forms of the command line keep these positions.
TEST(UnitCatalogue, ListsEveryCategoryAndUnitInOrder) {
  const char* const expected[] = {
      "mm|cm|m|km|in|ft|yd|mile",
      "mm2|cm2|m2|in2|ft2",
      "mm3|cm3|m3|in3|ft3|bbl|US gal",
      "gf|kgf|tf|N|kN|lbf",
      "kgf/mm2|kgf/cm2|kgf/m2|mmH2O|mH2O|N/mm2|N/m2|Pa|kPa|MPa|lbf/in2|lbf/ft2|mmHg|mHg|atm",
      "kgf･mm|kgf･cm|kgf･m|N･mm|N･cm|N･m|kN･m",
      "秒(s)|分(min)|時(h)|日(d)",
      "deg|rad|grad",
      "g/cm3|kg/m3|lb/in3|lb/ft3|lb/bbl|lb/USgal",
      "gf/cm3|kgf/m3|lbf/in3|lbf/ft3|lbf/bbl|lbf/USgal|N/m3",
      "g/cm･s|kg/m･s|kg/m･h|P|cP|Pa･s|lb/ft･s|lb/ft･h",
      "mm2/s|cm2/s|m2/s|m2/h|St|cSt|ft2/s|ft2/h",
      "ﾟC|ﾟF|K",
  };
  ASSERT_EQ(UnitCatalogue::Categories().size(), std::size(expected));
  for (int i = 0; i < UnitCatalogue::kCategoryCount; ++i) {
    std::string joined;
    for (const UnitName& unit : UnitCatalogue::Category(i).units) {
      if (!joined.empty()) joined += '|';
      joined += unit.text;
    }
    EXPECT_EQ(joined, expected[i]) << "category " << i;
  }
}

// Every name picks one thing: a category by its display name or ASCII
// spelling, a unit of a category by any of its spellings.
TEST(UnitCatalogue, NamesAreUniqueAndAsciiSpellingsPlain) {
  std::set<std::string_view> category_names;
  std::set<std::string_view> category_spellings;
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    SCOPED_TRACE(std::string(category.ascii));
    EXPECT_TRUE(category_names.insert(category.name).second);
    EXPECT_TRUE(category_spellings.insert(category.ascii).second);
    std::set<std::string_view> unit_spellings;
    std::map<std::string_view, int> unit_of_spelling;
    for (int u = 0; u < category.UnitCount(); ++u) {
      const UnitName& unit = category.units[static_cast<std::size_t>(u)];
      EXPECT_TRUE(unit_spellings.insert(unit.ascii).second) << unit.ascii;
      for (char c : unit.ascii) {
        EXPECT_TRUE(c > ' ' && c < 0x7F) << unit.ascii;
      }
      for (const std::string_view spelling : {unit.text, unit.ascii}) {
        const auto [at, added] = unit_of_spelling.emplace(spelling, u);
        EXPECT_TRUE(added || at->second == u) << spelling << " names two units";
      }
      for (const std::string_view alias : unit.aliases) {
        if (alias.empty()) continue;
        const auto [at, added] = unit_of_spelling.emplace(alias, u);
        EXPECT_TRUE(added || at->second == u) << alias << " names two units";
      }
    }
  }
}

// Aliases are typed as arguments and batch fields: nothing in them may
// split a field, read as an option or an index, or leave a gap in the list.
TEST(UnitCatalogue, AliasesAreTypableSpellings) {
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    for (const UnitName& unit : category.units) {
      SCOPED_TRACE(std::string(category.ascii) + " " + std::string(unit.ascii));
      bool ended = false;
      std::set<std::string_view> spellings = {unit.text, unit.ascii};
      for (const std::string_view alias : unit.aliases) {
        if (alias.empty()) {
          ended = true;
          continue;
        }
        EXPECT_FALSE(ended) << "an empty entry before " << alias;
        EXPECT_TRUE(spellings.insert(alias).second) << alias << " repeats a spelling";
        EXPECT_FALSE(alias.starts_with('-')) << alias;
        EXPECT_NE(alias.front(), ' ') << alias;
        EXPECT_NE(alias.back(), ' ') << alias;
        EXPECT_EQ(alias.find_first_of("\t\r\n"), std::string_view::npos) << alias;
        EXPECT_NE(alias.find_first_not_of("0123456789"), std::string_view::npos) << alias;
      }
    }
  }
}

}  // namespace
}  // namespace kanzaro
