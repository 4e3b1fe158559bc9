// Name lookup: indices, display texts, ASCII spellings, and the names it must refuse.
#include "cli/names/unit_lookup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kanzaro::cli {
namespace {

using namespace categories;

// One row of the table below. Accepted and refused names share it, with std::nullopt standing for
// a name that must not be found.
struct CategoryCase {
  const char* name;
  std::optional<int> expected;
};

// An index and a spelling reach FindCategory through the same argument, so the table mixes both.
// Case and character width are folded, but spaces at either end are not trimmed: "length " and "
// 0" are refused, as is the empty name. A misspelling such as "lenght" finds nothing here;
// suggestions belong to the error text of ResolveUnits.
TEST(FindCategory, MatchesIndexDisplayTextAndAsciiSpelling) {
  // The index rows sit at the limits. Leading zeros stay decimal, so "007" is 7, the angle. "13"
  // is one past the last index, 12. The twenty-digit number is larger than 64 bits can hold and
  // must be refused, not wrapped into range.
  const CategoryCase cases[] = {
      {"0", kLength},
      {"12", kTemperature},
      {"007", kAngle},
      {"13", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"-1", std::nullopt},
      {"長さ", kLength},
      {"length", kLength},
      {"力・重量", kForce},       // U+30FB
      {"力･重量", kForce},        // any middle dot is the catalogue's
      {"ﾓｰﾒﾝﾄ･ﾄﾙｸ", kMoment},     // half-width katakana
      {"ｌｅｎｇｔｈ", kLength},  // full-width ASCII
      {"unit-weight", kUnitWeight},
      {"kinematic-viscosity", kKinematicViscosity},
      {"温度", kTemperature},
      {"temperature", kTemperature},
      {"Length", kLength},
      {"UNIT-WEIGHT", kUnitWeight},
      {"lenght", std::nullopt},
      {"length ", std::nullopt},
      {" 0", std::nullopt},
      {"", std::nullopt},
  };
  for (const CategoryCase& c : cases) {
    // The quotes in the message make a trailing space or an empty name visible when a row fails.
    EXPECT_EQ(FindCategory(c.name), c.expected) << '"' << c.name << '"';
  }
}

// The expected number is a position within the row's own category, so equal numbers in different
// categories mean different units.
struct UnitCase {
  int category;
  const char* name;
  std::optional<int> expected;
};

// Folding the case is allowed where one unit fits: "KM" and "Km" both give km, and "PSI" gives
// lbf/in2. Where the prefixes m and M would both make sense, the lookup refuses instead of picking
// one, since the two differ by a factor of 10^9.
TEST(FindUnit, MatchesIndexDisplayTextAndAsciiSpelling) {
  // Index limits follow the category: length has eight units, so "7" is the last and "8" fails,
  // while angle has three and already refuses "3". "mPa.s" gives cP because both are 0.001 Pa.s;
  // "MPa.s" is 10^9 times larger and must find nothing.
  const UnitCase cases[] = {
      {kLength, "7", length::kMile},
      {kLength, "8", std::nullopt},
      {kAngle, "3", std::nullopt},
      {kLength, "mile", length::kMile},
      {kLength, "MM", std::nullopt},  // Mm or mm: case decides the prefix
      {kLength, "KM", length::kKm},
      {kLength, "Km", length::kKm},
      {kLength, "ｋｍ", length::kKm},
      {kLength, "㎞", length::kKm},
      {kLength, "mi", length::kMile},
      {kLength, "Mile", length::kMile},
      {kVolume, "US gal", volume::kUsGal},
      {kVolume, "USgal", volume::kUsGal},
      {kVolume, "US  gal", volume::kUsGal},  // spaces between factors are one
      {kPressure, "Pa", pressure::kPa},
      {kMoment, "kgf･m", moment::kKgfM},
      {kMoment, "kgf.m", moment::kKgfM},
      {kMoment, "kgf・m", moment::kKgfM},  // U+30FB
      {kMoment, "kgf·m", moment::kKgfM},   // U+00B7
      {kMoment, "kgf-m", moment::kKgfM},
      {kMoment, "Nm", moment::kNM},
      {kMoment, "N⋅m", moment::kNM},  // U+22C5
      {kTime, "秒(s)", time::kSecond},
      {kTime, "s", time::kSecond},
      {kTime, "min", time::kMinute},
      {kTime, "日(d)", time::kDay},
      {kViscosity, "Pa.s", viscosity::kPaS},
      {kViscosity, "Pa･s", viscosity::kPaS},
      {kTemperature, "ﾟC", temperature::kCelsius},
      {kTemperature, "degC", temperature::kCelsius},
      {kTemperature, "°C", temperature::kCelsius},
      {kTemperature, "℃", temperature::kCelsius},
      {kTemperature, "℉", temperature::kFahrenheit},
      {kTemperature, "\u212A", temperature::kKelvin},  // the Kelvin sign
      {kTemperature, "kelvin", temperature::kKelvin},
      {kTemperature, "c", std::nullopt},
      {kTemperature, "K", temperature::kKelvin},
      {kPressure, "psi", pressure::kLbfPerIn2},
      {kPressure, "PSI", pressure::kLbfPerIn2},
      {kPressure, "ｋｇｆ／ｃｍ２", pressure::kKgfPerCm2},
      {kPressure, "kgf/cm²", pressure::kKgfPerCm2},
      {kPressure, "MPA", std::nullopt},  // MPa or mPa
      {kPressure, "mpa", std::nullopt},  // millipascal, never MPa
      {kPressure, "mPa", std::nullopt},
      {kPressure, "mmaq", pressure::kMmH2O},
      {kArea, "m²", area::kM2},
      {kArea, "㎡", area::kM2},
      {kVolume, "gal", volume::kUsGal},
      {kVolume, "US GAL", volume::kUsGal},
      {kViscosity, "mPa.s", viscosity::kCP},
      {kViscosity, "MPa.s", std::nullopt},  // not cP
      {kViscosity, "pa·s", viscosity::kPaS},
      {kKinematicViscosity, "ｃＳｔ", kinematic_viscosity::kCSt},
      {kTime, "（s）", time::kSecond},
      {kTime, "秒（s）", time::kSecond},
      {kTime, "HR", time::kHour},
      {kAngle, "°", angle::kDeg},
      {kAngle, "gon", angle::kGrad},
      {kTemperature, "mm", std::nullopt},  // a unit of another category
  };
  for (const UnitCase& c : cases) {
    // FindUnit takes the category object and not its index, so the row's number goes through the
    // catalogue first. The message repeats that number because one name can be right in one
    // category and refused in another, as "mm" is under temperature.
    EXPECT_EQ(FindUnit(UnitCatalogue::Category(c.category), c.name), c.expected)
        << "category " << c.category << " \"" << c.name << '"';
  }
}

// No spelling of one unit may shadow another unit of the same category.
TEST(FindUnit, EverySpellingOfEveryUnitFindsThatUnit) {
  // Walking the catalogue itself covers a newly added unit without a new row here. The display
  // text, the ASCII spelling and the index are tried; aliases are not.
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    for (int i = 0; i < category.UnitCount(); ++i) {
      // The loop counts in int because the results are compared with i; the cast serves the
      // unsigned subscript.
      const UnitName& unit = category.units[static_cast<std::size_t>(i)];
      // If two units shared a spelling, one of them would get the other's index back, and the
      // failed comparison shows which unit took it.
      EXPECT_EQ(FindUnit(category, unit.text), i) << category.ascii << ' ' << unit.text;
      EXPECT_EQ(FindUnit(category, unit.ascii), i) << category.ascii << ' ' << unit.ascii;
      EXPECT_EQ(FindUnit(category, std::to_string(i)), i) << category.ascii << ' ' << i;
    }
  }
}

// Three names go in, and either success or one exact message comes out. Rows that resolve are not
// asked which units were found; the block after the loop and the index test below check that.
struct ResolveCase {
  const char* category;
  const char* from;
  const char* to;
  const char* error;  // nullptr: resolves
};

// Messages are compared whole, so their wording is part of what is tested. The hint depends on the
// name: a near spelling gets a suggestion, a unit of another category is named with that category,
// a clash of case lists both readings, and a mass is pointed to the units of force.
TEST(ResolveUnits, NamesTheNameItDoesNotKnow) {
  // Characters that could disturb a terminal come back as escaped bytes. U+202E, the right-to-left
  // override, is E2 80 AE in UTF-8 and is shown as \xE2\x80\xAE; tab and newline become \x09 and
  // \x0A. The override does not stop the suggestion of km.
  const ResolveCase cases[] = {
      {"length", "km", "mile", nullptr},
      {"xyz", "km", "mile", "error: unknown category \"xyz\""},
      {"length", "xyz", "mile", "error: unknown unit \"xyz\" in length"},
      {"length", "km", "xyz", "error: unknown unit \"xyz\" in length"},
      {"length", "8", "0", "error: unknown unit \"8\" in length"},
      {"time", "s", "kg",
       "error: unknown unit \"kg\" in time; \"kg\" has the dimension kg (a mass), which is no "
       "category's; a weight is a force: kgf, tf, lbf, N"},
      {"length", "kmm", "m", "error: unknown unit \"kmm\" in length; did you mean km?"},
      {"lenght", "km", "m", "error: unknown category \"lenght\"; did you mean length?"},
      {"pressure", "mpa", "Pa",
       "error: unknown unit \"mpa\" in pressure; \"mpa\" could be MPa or mPa, of different sizes; "
       "write it in the case of the one meant"},
      {"length", "kPa", "m",
       "error: unknown unit \"kPa\" in length; \"kPa\" is a unit of pressure"},
      {"length", "\u202Ekm", "m",
       "error: unknown unit \"\\xE2\\x80\\xAEkm\" in length; did you mean km?"},
      {"a\tb\nc", "m", "mm", "error: unknown category \"a\\x09b\\x0Ac\""},
  };
  for (const ResolveCase& c : cases) {
    // Declared inside the loop so that the text of one row cannot be mistaken for the result of
    // the next.
    std::string error;
    const auto units = ResolveUnits(c.category, c.from, c.to, error);
    if (c.error == nullptr) {
      EXPECT_TRUE(units.has_value()) << error;
    } else {
      EXPECT_FALSE(units.has_value()) << c.error;
      // Comparing a std::string with a null pointer would be undefined, so rows with a null error
      // must take the branch above.
      EXPECT_EQ(error, c.error);
    }
  }
  // Mixes the three ways of naming in one call: an index for the category, the display text for
  // FROM and the ASCII spelling for TO.
  std::string error;
  const auto units = ResolveUnits("6", "秒(s)", "d", error);
  // ASSERT and not EXPECT, because the lines below dereference the optional.
  ASSERT_TRUE(units.has_value());
  EXPECT_EQ(units->category, kTime);
  EXPECT_EQ(units->source, time::kSecond);
  EXPECT_EQ(units->target, time::kDay);
}

// Indices for all three names, mixed with spellings: leading zeros, the
// catalogue's bounds, and the name an error points at. The typed indices are
// the point here, so they stay literal; what they must find is named.
TEST(ResolveUnits, ReadsIndexNames) {
  struct IndexCase {
    const char* category;
    const char* from;
    const char* to;
    // Left as {} in rows that fail, where the loop moves on before reading it.
    ResolvedUnits expected;
    const char* error;  // nullptr: resolves to `expected`
  };
  // Limits are tried in both positions: pressure has fifteen units, so "14" is atm while "15"
  // fails as FROM and as TO. Zeros in front change nothing: "04", "07", "00" read as 4, 7, 0,
  // which is Pa to kgf/mm2. In the seventh category "length" is looked up as a unit and refused,
  // although it names a category.
  const IndexCase cases[] = {
      {"0", "3", "7", {kLength, length::kKm, length::kMile}, nullptr},
      {"12", "2", "0", {kTemperature, temperature::kKelvin, temperature::kCelsius}, nullptr},
      {"4", "14", "10", {kPressure, pressure::kAtm, pressure::kLbfPerIn2}, nullptr},
      {"04", "07", "00", {kPressure, pressure::kPa, pressure::kKgfPerMm2}, nullptr},
      {"007", "0", "1", {kAngle, angle::kDeg, angle::kRad}, nullptr},
      {"7", "length", "rad", {}, "error: unknown unit \"length\" in angle"},
      {"7", "deg", "1", {kAngle, angle::kDeg, angle::kRad}, nullptr},
      {"13", "0", "0", {}, "error: unknown category \"13\""},
      {"4", "15", "0", {}, "error: unknown unit \"15\" in pressure"},
      {"4", "0", "15", {}, "error: unknown unit \"15\" in pressure"},
      {"7", "2", "3", {}, "error: unknown unit \"3\" in angle"},
      {"1", "/", "0", {}, "error: unknown unit \"/\" in area"},  // '/' is '0' - 1
      {"1", ":", "0", {}, "error: unknown unit \":\" in area"},  // ':' is '9' + 1
  };
  for (const IndexCase& c : cases) {
    // Rows have no name of their own, so the three operands label each failure below.
    SCOPED_TRACE(std::string(c.category) + " " + c.from + " " + c.to);
    std::string error;
    const auto units = ResolveUnits(c.category, c.from, c.to, error);
    if (c.error != nullptr) {
      EXPECT_FALSE(units.has_value());
      EXPECT_EQ(error, c.error);
      // Skips the checks of the found units, which would need a filled optional.
      continue;
    }
    // A failure here ends the whole test and not just this row, since going on would dereference
    // an empty optional.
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
    // The views point into string literals, which outlive the table, so no row owns its text.
    std::vector<std::string_view> operands;
    OperandsStatus status;
    ResolvedUnits expected;
    // How many leading operands were names: 2 when the category was inferred, 3 when it was typed.
    // In {"km", "mile", "1"} the value therefore starts at position 2.
    std::size_t names;
    // Unlike in the tables above, "no message" is an empty string here and not a null pointer, so
    // it can be compared in every row.
    const char* error;
  };
  // clang-format off
  const OperandCase cases[] = {
      {{"km", "mile", "1"},           OperandsStatus::kResolved, {kLength, length::kKm, length::kMile}, 2, ""},
      {{"psi", "kPa"},                OperandsStatus::kResolved, {kPressure, pressure::kLbfPerIn2, pressure::kKPa}, 2, ""},
      {{"℃", "K"},                    OperandsStatus::kResolved, {kTemperature, temperature::kCelsius, temperature::kKelvin}, 2, ""},
      {{"length", "km", "mile", "1"}, OperandsStatus::kResolved, {kLength, length::kKm, length::kMile}, 3, ""},
      {{"0", "3", "7"},               OperandsStatus::kResolved, {kLength, length::kKm, length::kMile}, 3, ""},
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
    // The row {"km"} has a single operand, so the second is read after a size check.
    SCOPED_TRACE(std::string(c.operands[0]) + " " +
                 std::string(c.operands.size() > 1 ? c.operands[1] : ""));
    // ResolveOperands answers through these three variables as well as its status; fresh ones for
    // each row keep earlier answers out.
    ResolvedUnits units;
    std::size_t names = 0;
    std::string error;
    EXPECT_EQ(ResolveOperands(c.operands, units, names, error), c.status);
    // Compared for each status, so resolving and having too few operands must both leave the
    // message empty.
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
