// The catalogue's texts, code point by code point where look-alikes lurk.
#include "engine/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kanzaro {
namespace {

TEST(UnitCatalogue, HasThirteenCategoriesWithTheirUnitCounts) {
  ASSERT_EQ(UnitCatalogue::Categories().size(), 13u);
  int total = 0;
  for (int i = 0; i < UnitCatalogue::kCategoryCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(UnitCatalogue::Category(i).UnitCount(), kUnitCounts[i]);
    total += UnitCatalogue::Category(i).UnitCount();
  }
  EXPECT_EQ(total, 87);
}

// Expected texts are spelled with escapes so that a look-alike character in
// the catalogue cannot hide behind the same look-alike here.
TEST(UnitCatalogue, TrickyTextsMatchCodePointByCodePoint) {
  struct Case {
    int category;
    int unit;  // -1: the category name
    const char* expected;
  };
  const Case cases[] = {
      {3, -1, "\u529B\u30FB\u91CD\u91CF"},                                // 力・重量
      {4, -1, "\u5727\u529B\u30FB\u5FDC\u529B"},                          // 圧力・応力
      {5, -1, "\u30E2\u30FC\u30E1\u30F3\u30C8\u30FB\u30C8\u30EB\u30AF"},  // モーメント・トルク
      {9, -1, "\u5358\u4F4D\u4F53\u7A4D\u5F53\u308A\u306E\u91CD\u91CF"},  // 単位体積当りの重量
      {12, 0,
       "\uFF9F"
       "C"},
      {12, 1,
       "\uFF9F"
       "F"},
      {5, 2, "kgf\uFF65m"},
      {5, 6, "kN\uFF65m"},
      {10, 0, "g/cm\uFF65s"},
      {10, 5, "Pa\uFF65s"},
      {10, 7, "lb/ft\uFF65h"},
      {2, 6, "US gal"},
      {8, 5, "lb/USgal"},
      {9, 5, "lbf/USgal"},
      {6, 0, "\u79D2(s)"},
      {6, 1, "\u5206(min)"},
      {4, 3, "mmH2O"},
      {4, 14, "atm"},
      {0, 7, "mile"},
  };
  for (const Case& c : cases) {
    const UnitCategory& category = UnitCatalogue::Category(c.category);
    const std::string_view actual =
        c.unit < 0 ? category.name : category.units[static_cast<std::size_t>(c.unit)].text;
    EXPECT_EQ(actual, c.expected) << "category " << c.category << " unit " << c.unit;
  }
}

// Every unit text in list order, joined with "|", so a changed, dropped or
// reordered unit shows up as a one-line difference.
TEST(UnitCatalogue, ListsEveryUnitInOrder) {
  const char* const expected[UnitCatalogue::kCategoryCount] = {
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
  for (int i = 0; i < UnitCatalogue::kCategoryCount; ++i) {
    std::string joined;
    for (const UnitName& unit : UnitCatalogue::Category(i).units) {
      if (!joined.empty()) joined += '|';
      joined += unit.text;
    }
    EXPECT_EQ(joined, expected[i]) << "category " << i;
  }
}

TEST(UnitCatalogue, AsciiSpellingsArePlainAndUniqueWithinACategory) {
  std::set<std::string_view> category_spellings;
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    SCOPED_TRACE(std::string(category.ascii));
    EXPECT_TRUE(category_spellings.insert(category.ascii).second);
    std::set<std::string_view> unit_spellings;
    for (const UnitName& unit : category.units) {
      EXPECT_TRUE(unit_spellings.insert(unit.ascii).second) << unit.ascii;
      for (char c : unit.ascii) {
        EXPECT_TRUE(c > ' ' && c < 0x7F) << unit.ascii;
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
