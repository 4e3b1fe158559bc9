// Unit expressions read exactly: the spellings engineers use, the catalogue
// units they come to, and what is refused.
#include "engine/unit_expression.h"

#include <gtest/gtest.h>

#include "engine/catalogue.h"
#include "engine/unit_definitions.h"

namespace kanzaro {
namespace {

using namespace categories;  // NOLINT(google-build-using-namespace): the names of the table

// Unit texts go through ReadUnitExpression, and each reading is checked in stages: its error
// first, then its dimension, then the catalogue unit or the exact size. The meaning of a reading
// counts only when its error is kNone, so the tables of accepted texts assert that before they
// look further. The later tests take their texts from the catalogue itself, or turn two readings
// into one conversion factor. No state is shared between the tests, so a row can be added to a
// table without touching the others.
struct CatalogueCase {
  const char* text;
  int category;
  int unit;
};

// Equal to a catalogue unit's definition: it is that unit.
TEST(UnitExpression, SpellingsOfCatalogueUnitsAreThoseUnits) {
  // Size alone does not pick the unit: Pa-s, N·s/m2 and kg/m/s are equal in size and dimension,
  // yet the first comes to kPaS and the others to kKgPerMS. In kg/m.s the metre and the second are
  // both below the line, as in kg/(m·s).
  const CatalogueCase cases[] = {
      {"kgf/cm^2", kPressure, pressure::kKgfPerCm2},
      {"kgf / cm2", kPressure, pressure::kKgfPerCm2},
      {"kgf\u30FBcm-2", kPressure, pressure::kKgfPerCm2},
      {"kgf/cm**2", kPressure, pressure::kKgfPerCm2},
      {"at", kPressure, pressure::kKgfPerCm2},
      {"kN/m2", kPressure, pressure::kKPa},
      {"N/m^2", kPressure, pressure::kNPerM2},  // written as N/m2, not Pa
      {"N\u30FBm-2", kPressure, pressure::kNPerM2},
      {"mm Hg", kPressure, pressure::kMmHg},
      {"mm^2/s", kKinematicViscosity, kinematic_viscosity::kMm2PerS},
      {"mm2\u30FBs-1", kKinematicViscosity, kinematic_viscosity::kMm2PerS},
      {"mm2/sec", kKinematicViscosity, kinematic_viscosity::kMm2PerS},
      {"m2/hr", kKinematicViscosity, kinematic_viscosity::kM2PerH},
      {"N*m", kMoment, moment::kNM},
      {"N m", kMoment, moment::kNM},
      {"mPa*s", kViscosity, viscosity::kCP},
      {"Pa-s", kViscosity, viscosity::kPaS},
      {"N\u30FBs/m2", kViscosity, viscosity::kKgPerMS},
      {"kg/(m\u30FBs)", kViscosity, viscosity::kKgPerMS},
      {"kg/m/s", kViscosity, viscosity::kKgPerMS},
      {"kg/m.s", kViscosity, viscosity::kKgPerMS},
      {"g/mL", kDensity, density::kGPerCm3},
      {"t/m3", kDensity, density::kGPerCm3},
      {"lb/cu ft", kDensity, density::kLbPerFt3},
      {"inches", kLength, length::kIn},
      {"インチ", kLength, length::kIn},
      {"hrs", kTime, time::kHour},
      {"時間", kTime, time::kHour},
      {"bbls", kVolume, volume::kBbl},
      {"平方メートル", kArea, area::kM2},
      {"kg重/cm2", kPressure, pressure::kKgfPerCm2},
      {"gradian", kAngle, angle::kGrad},
      {"°", kAngle, angle::kDeg},
      {"センチポアズ", kViscosity, viscosity::kCP},
  };
  for (const CatalogueCase& c : cases) {
    const ExpressionReading reading = ReadUnitExpression(c.text);
    ASSERT_EQ(reading.error, ExpressionError::kNone) << c.text << " at " << reading.culprit;
    // The whole list is compared, so a dimension that belonged to a second category as well would
    // fail here.
    ASSERT_EQ(CategoriesOfDimension(reading.meaning.dimension), std::vector<int>{c.category})
        << c.text;
    EXPECT_EQ(CatalogueUnitOf(c.category, reading.meaning), c.unit) << c.text;
  }
}

struct SizeCase {
  const char* text;
  const char* size;  // SizeText
};

// Sizes no catalogue unit has, exactly.
TEST(UnitExpression, SizesOutsideTheCatalogueAreExact) {
  // Three dots mark digits that were cut off, not rounded: Torr is 101325/760 =
  // 133.3223684210526315789..., shown up to ...578 after 21 significant digits. Ml and ML are both
  // the megalitre, 1000000 times 0.001 m^3.
  const SizeCase cases[] = {
      {"bar", "100000 m^-1 kg s^-2"},
      {"Mm", "1000000 m"},
      {"Ml", "1000 m^3"},
      {"ML", "1000 m^3"},
      {"\u03BCm", "0.000001 m"},
      {"um", "0.000001 m"},
      {"ksi", "6894757.29316836133672... m^-1 kg s^-2"},
      {"Torr", "133.322368421052631578... m^-1 kg s^-2"},
      {"kN/m3", "1000 m^-2 kg s^-2"},
      {"mrad", "0.001 rad"},
      {"kg", "1 kg"},
      {"deg/s", "0.0174532925199432957692... s^-1 rad"},
  };
  for (const SizeCase& c : cases) {
    const ExpressionReading reading = ReadUnitExpression(c.text);
    ASSERT_EQ(reading.error, ExpressionError::kNone) << c.text;
    EXPECT_EQ(SizeText(reading.meaning), c.size) << c.text;
  }
}

struct ErrorCase {
  const char* text;
  ExpressionError error;
};

TEST(UnitExpression, RefusesWhatIsNoOneUnit) {
  // A space multiplies, as in "N m", but a bracket straight after a unit does not, so m(s) is a
  // syntax error. The limit on powers holds for the combined result: (m^12)^2 would be 24, and
  // both m^12 m and m^12 in would be 13, since the inch is a length too.
  const ErrorCase cases[] = {
      {"m//s", ExpressionError::kSyntax},
      {"(m", ExpressionError::kSyntax},
      {"m(s)", ExpressionError::kSyntax},
      {"m/", ExpressionError::kSyntax},
      {"3 m", ExpressionError::kUnknownName},
      {"m^0", ExpressionError::kSyntax},
      {"m^99", ExpressionError::kSyntax},
      {"kin", ExpressionError::kUnknownName},
      {"Mft", ExpressionError::kUnknownName},
      {"xyz", ExpressionError::kUnknownName},
      {"ton", ExpressionError::kAmbiguousUnit},
      {"MPA", ExpressionError::kCaseAmbiguous},
      {"Mpa", ExpressionError::kCaseAmbiguous},
      {"MM", ExpressionError::kCaseAmbiguous},
      {"US", ExpressionError::kUnknownName},    // no microsecond: u is micro in lower case only
      {"Ms", ExpressionError::kCaseAmbiguous},  // ms, but M is mega
      {"krad", ExpressionError::kUnknownName},  // the radian takes no multiples
      {"", ExpressionError::kSyntax},
      // Powers stay small, whatever the nesting: no input makes the integers grow.
      {"(m^12)^2", ExpressionError::kSyntax},
      {"m^12 m", ExpressionError::kSyntax},
      {"m^12 in", ExpressionError::kSyntax},
      {"((((((((((m))))))))))", ExpressionError::kSyntax},
  };
  for (const ErrorCase& c : cases) {
    // Only the error is compared. The quotes in the message make the row with the empty text
    // visible.
    EXPECT_EQ(ReadUnitExpression(c.text).error, c.error) << '"' << c.text << '"';
  }
}

// Every catalogue unit of a factor category is the symbol product its
// ASCII spelling says, with the exact value of its definition.
TEST(UnitExpression, EveryAsciiSpellingReadsAsItsDefinition) {
  for (int c = 0; c < kFactorCategoryCount; ++c) {
    // Unit numbers double as indexes into the category's units, running from 0 to one below its
    // count.
    for (int u = 0; u < kUnitCounts[c]; ++u) {
      const std::string_view ascii = UnitCatalogue::Category(c).units[u].ascii;
      const ExpressionReading reading = ReadUnitExpression(ascii);
      ASSERT_EQ(reading.error, ExpressionError::kNone) << ascii;
      EXPECT_TRUE(SameSize(reading.meaning, MeaningOf(c, u))) << ascii;
      // SameSize cannot tell apart two units of equal value, such as N/m2 and Pa, so the unit
      // number is checked too.
      EXPECT_EQ(CatalogueUnitOf(c, reading.meaning), u) << ascii;
    }
  }
}

TEST(UnitExpression, DefinitionFactorsRoundTheExactRatioOnce) {
  // The errors are not checked here, so both texts must be ones that read without error.
  const auto factor = [](const char* from, const char* to) {
    return DefinitionFactor(ReadUnitExpression(from).meaning, ReadUnitExpression(to).meaning);
  };
  // The doubles are compared exactly, with no tolerance. A bar is 100000 and an MPa 1000000 of the
  // same base, so the ratio is 1/10, and rounding it once gives the double nearest to 0.1.
  EXPECT_EQ(factor("bar", "MPa"), 0.1);
  EXPECT_EQ(factor("ksi", "MPa"), 6.894757293168361);
  // A US gallon is 3.785411784 L, so the ratio is 1000000000/3785411784, which reduces by 8 to
  // these two integers. Both are exact as doubles, which leaves the division as the only rounding.
  EXPECT_EQ(factor("L", "USgal"), 125000000.0 / 473176473.0);
  EXPECT_EQ(factor("deg", "grad"), 200.0 / 180.0);  // pi cancels
}

}  // namespace
}  // namespace kanzaro
