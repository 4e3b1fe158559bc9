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
  // Negative, so it cannot collide with a unit index, which starts at 0.
  constexpr int kName = -1;
  struct Case {
    int category;
    int unit;  // kName: the category name
    const char* expected;
  };
  // Category names carry the full-width dot U+30FB and unit texts the half-width U+FF65. The
  // degree mark is the half-width U+FF9F and not U+00B0. "US gal" has a space on its own and none
  // inside lb/USgal and lbf/USgal.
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
    // One column serves both kinds of row: a negative unit selects the category's name, any other
    // value the text of that unit.
    const std::string_view actual =
        c.unit < 0 ? category.name : category.units[static_cast<std::size_t>(c.unit)].text;
    // Look-alikes can print the same in a failure, so the message gives the indices to find the
    // row by.
    EXPECT_EQ(actual, c.expected) << "category " << c.category << " unit " << c.unit;
  }
}

// Every unit text in list order, joined with "|", so a changed, dropped or
// reordered unit shows up as a one-line difference: the window's lists and the
// index forms of the command line keep these positions.
TEST(UnitCatalogue, ListsEveryCategoryAndUnitInOrder) {
  // The row is the category's index and the place between the bars is the unit's: "mile" is the
  // eighth piece of the first row, so it is unit 7 of category 0. Adding a unit anywhere but at
  // the end shifts the numbers after it.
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
  // Must stop the test, because the loop indexes this table by category and would read past its
  // end if the catalogue had more categories than rows.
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

// The names in code are written in list order by hand: each must pick the
// category and the unit its ASCII spelling says.
TEST(UnitCatalogue, NamesInCodePickTheirEntries) {
  // One constant from the code beside the spelling its entry must have. The two are written
  // separately, so a constant that is off by one lands on a neighbour's spelling and fails.
  struct Named {
    int category;
    int unit;  // kName: the category itself
    std::string_view ascii;
  };
  constexpr int kName = -1;
  // A new unit needs a row here as well as its constant; the count at the end of the test fails
  // without it.
  const Named names[] = {
      {kLength, kName, "length"},
      {kLength, length::kMm, "mm"},
      {kLength, length::kCm, "cm"},
      {kLength, length::kM, "m"},
      {kLength, length::kKm, "km"},
      {kLength, length::kIn, "in"},
      {kLength, length::kFt, "ft"},
      {kLength, length::kYd, "yd"},
      {kLength, length::kMile, "mile"},
      {kArea, kName, "area"},
      {kArea, area::kMm2, "mm2"},
      {kArea, area::kCm2, "cm2"},
      {kArea, area::kM2, "m2"},
      {kArea, area::kIn2, "in2"},
      {kArea, area::kFt2, "ft2"},
      {kVolume, kName, "volume"},
      {kVolume, volume::kMm3, "mm3"},
      {kVolume, volume::kCm3, "cm3"},
      {kVolume, volume::kM3, "m3"},
      {kVolume, volume::kIn3, "in3"},
      {kVolume, volume::kFt3, "ft3"},
      {kVolume, volume::kBbl, "bbl"},
      {kVolume, volume::kUsGal, "USgal"},
      {kForce, kName, "force"},
      {kForce, force::kGf, "gf"},
      {kForce, force::kKgf, "kgf"},
      {kForce, force::kTf, "tf"},
      {kForce, force::kN, "N"},
      {kForce, force::kKN, "kN"},
      {kForce, force::kLbf, "lbf"},
      {kPressure, kName, "pressure"},
      {kPressure, pressure::kKgfPerMm2, "kgf/mm2"},
      {kPressure, pressure::kKgfPerCm2, "kgf/cm2"},
      {kPressure, pressure::kKgfPerM2, "kgf/m2"},
      {kPressure, pressure::kMmH2O, "mmH2O"},
      {kPressure, pressure::kMH2O, "mH2O"},
      {kPressure, pressure::kNPerMm2, "N/mm2"},
      {kPressure, pressure::kNPerM2, "N/m2"},
      {kPressure, pressure::kPa, "Pa"},
      {kPressure, pressure::kKPa, "kPa"},
      {kPressure, pressure::kMPa, "MPa"},
      {kPressure, pressure::kLbfPerIn2, "lbf/in2"},
      {kPressure, pressure::kLbfPerFt2, "lbf/ft2"},
      {kPressure, pressure::kMmHg, "mmHg"},
      {kPressure, pressure::kMHg, "mHg"},
      {kPressure, pressure::kAtm, "atm"},
      {kMoment, kName, "moment"},
      {kMoment, moment::kKgfMm, "kgf.mm"},
      {kMoment, moment::kKgfCm, "kgf.cm"},
      {kMoment, moment::kKgfM, "kgf.m"},
      {kMoment, moment::kNMm, "N.mm"},
      {kMoment, moment::kNCm, "N.cm"},
      {kMoment, moment::kNM, "N.m"},
      {kMoment, moment::kKNM, "kN.m"},
      {kTime, kName, "time"},
      {kTime, time::kSecond, "s"},
      {kTime, time::kMinute, "min"},
      {kTime, time::kHour, "h"},
      {kTime, time::kDay, "d"},
      {kAngle, kName, "angle"},
      {kAngle, angle::kDeg, "deg"},
      {kAngle, angle::kRad, "rad"},
      {kAngle, angle::kGrad, "grad"},
      {kDensity, kName, "density"},
      {kDensity, density::kGPerCm3, "g/cm3"},
      {kDensity, density::kKgPerM3, "kg/m3"},
      {kDensity, density::kLbPerIn3, "lb/in3"},
      {kDensity, density::kLbPerFt3, "lb/ft3"},
      {kDensity, density::kLbPerBbl, "lb/bbl"},
      {kDensity, density::kLbPerUsGal, "lb/USgal"},
      {kUnitWeight, kName, "unit-weight"},
      {kUnitWeight, unit_weight::kGfPerCm3, "gf/cm3"},
      {kUnitWeight, unit_weight::kKgfPerM3, "kgf/m3"},
      {kUnitWeight, unit_weight::kLbfPerIn3, "lbf/in3"},
      {kUnitWeight, unit_weight::kLbfPerFt3, "lbf/ft3"},
      {kUnitWeight, unit_weight::kLbfPerBbl, "lbf/bbl"},
      {kUnitWeight, unit_weight::kLbfPerUsGal, "lbf/USgal"},
      {kUnitWeight, unit_weight::kNPerM3, "N/m3"},
      {kViscosity, kName, "viscosity"},
      {kViscosity, viscosity::kGPerCmS, "g/cm.s"},
      {kViscosity, viscosity::kKgPerMS, "kg/m.s"},
      {kViscosity, viscosity::kKgPerMH, "kg/m.h"},
      {kViscosity, viscosity::kP, "P"},
      {kViscosity, viscosity::kCP, "cP"},
      {kViscosity, viscosity::kPaS, "Pa.s"},
      {kViscosity, viscosity::kLbPerFtS, "lb/ft.s"},
      {kViscosity, viscosity::kLbPerFtH, "lb/ft.h"},
      {kKinematicViscosity, kName, "kinematic-viscosity"},
      {kKinematicViscosity, kinematic_viscosity::kMm2PerS, "mm2/s"},
      {kKinematicViscosity, kinematic_viscosity::kCm2PerS, "cm2/s"},
      {kKinematicViscosity, kinematic_viscosity::kM2PerS, "m2/s"},
      {kKinematicViscosity, kinematic_viscosity::kM2PerH, "m2/h"},
      {kKinematicViscosity, kinematic_viscosity::kSt, "St"},
      {kKinematicViscosity, kinematic_viscosity::kCSt, "cSt"},
      {kKinematicViscosity, kinematic_viscosity::kFt2PerS, "ft2/s"},
      {kKinematicViscosity, kinematic_viscosity::kFt2PerH, "ft2/h"},
      {kTemperature, kName, "temperature"},
      {kTemperature, temperature::kCelsius, "degC"},
      {kTemperature, temperature::kFahrenheit, "degF"},
      {kTemperature, temperature::kKelvin, "K"},
  };
  // Counts the rows that name units, for comparison with the size of the catalogue below.
  std::size_t units = 0;
  for (const Named& n : names) {
    const UnitCategory& category = UnitCatalogue::Category(n.category);
    if (n.unit == kName) {
      EXPECT_EQ(category.ascii, n.ascii);
      // Rows for a category must not reach the subscript below, where kName would become a huge
      // index, nor add to the count.
      continue;
    }
    ++units;
    EXPECT_EQ(category.units[static_cast<std::size_t>(n.unit)].ascii, n.ascii) << category.ascii;
  }
  // Taken from the catalogue itself, so it grows with each unit added there.
  std::size_t all_units = 0;
  for (const UnitCategory& category : UnitCatalogue::Categories())
    all_units += category.units.size();
  // Equal counts show that each unit has its row as long as no row appears twice, so enter a new
  // unit exactly once.
  EXPECT_EQ(units, all_units) << "a unit without a name here";
}

// Every name picks one thing: a category by its display name or ASCII
// spelling, a unit of a category by any of its spellings.
TEST(UnitCatalogue, NamesAreUniqueAndAsciiSpellingsPlain) {
  // These two sets live outside the loop, since a category name must be unique in the whole
  // catalogue. The unit containers are made anew for each category, because a unit spelling has to
  // be unique just within its own.
  std::set<std::string_view> category_names;
  std::set<std::string_view> category_spellings;
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    SCOPED_TRACE(std::string(category.ascii));
    // The second member of the result is false when the name was already in the set.
    EXPECT_TRUE(category_names.insert(category.name).second);
    EXPECT_TRUE(category_spellings.insert(category.ascii).second);
    std::set<std::string_view> unit_spellings;
    // Remembers which unit owns a spelling. A plain set would not do, because one unit may use the
    // same string twice: the text and the ASCII spelling of mm are both "mm".
    std::map<std::string_view, int> unit_of_spelling;
    for (int u = 0; u < category.UnitCount(); ++u) {
      const UnitName& unit = category.units[static_cast<std::size_t>(u)];
      EXPECT_TRUE(unit_spellings.insert(unit.ascii).second) << unit.ascii;
      for (char c : unit.ascii) {
        // Leaves out the space, control characters and DEL. Bytes of 0x80 and above fail whether
        // char is signed or not: they are negative in the one case and beyond 0x7F in the other.
        EXPECT_TRUE(c > ' ' && c < 0x7F) << unit.ascii;
      }
      for (const std::string_view spelling : {unit.text, unit.ascii}) {
        // On a repeated spelling emplace changes nothing and returns the entry already there, so
        // the next line can compare its owner with this unit.
        const auto [at, added] = unit_of_spelling.emplace(spelling, u);
        EXPECT_TRUE(added || at->second == u) << spelling << " names two units";
      }
      for (const std::string_view alias : unit.aliases) {
        // Empty entries are filler in the alias list. Without this skip the first one would be
        // recorded as a spelling and the next unit with one would seem to clash.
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
      // Set at the first empty entry; from then on each further entry has to be empty too.
      bool ended = false;
      // Starts with the unit's own two spellings, so an alias that repeats either of them fails
      // like one that repeats another alias.
      std::set<std::string_view> spellings = {unit.text, unit.ascii};
      for (const std::string_view alias : unit.aliases) {
        if (alias.empty()) {
          ended = true;
          continue;
        }
        // A list such as "a", "", "b" fails at "b": code that stops at the first empty entry would
        // miss that alias.
        EXPECT_FALSE(ended) << "an empty entry before " << alias;
        EXPECT_TRUE(spellings.insert(alias).second) << alias << " repeats a spelling";
        // A leading hyphen would make the alias look like an option on the command line.
        EXPECT_FALSE(alias.starts_with('-')) << alias;
        // front and back need a non-empty view, which the continue above ensures.
        EXPECT_NE(alias.front(), ' ') << alias;
        EXPECT_NE(alias.back(), ' ') << alias;
        // A tab would split the field in batch input, and a line break would split the line.
        EXPECT_EQ(alias.find_first_of("\t\r\n"), std::string_view::npos) << alias;
        // An alias made of digits alone would read as an index. "12" gives npos and fails, while
        // "m2" passes because of its letter.
        EXPECT_NE(alias.find_first_not_of("0123456789"), std::string_view::npos) << alias;
      }
    }
  }
}

}  // namespace
}  // namespace kanzaro
