// The aliases of the catalogue as the lookup sees them: each names its own
// unit, none names two units of a category, none hides a category, and the
// spellings engineers type mean the units they name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/names/name_normalization.h"
#include "cli/names/unit_lookup.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {
namespace {

std::vector<std::string_view> SpellingsOf(const UnitName& unit) {
  std::vector<std::string_view> spellings = {unit.text, unit.ascii};
  for (const std::string_view alias : unit.aliases) {
    if (!alias.empty()) spellings.push_back(alias);
  }
  return spellings;
}

TEST(UnitAliases, EverySpellingFindsItsOwnUnit) {
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    for (int u = 0; u < category.UnitCount(); ++u) {
      for (const std::string_view spelling : SpellingsOf(category.units[u])) {
        EXPECT_EQ(FindUnit(category, spelling), u) << category.ascii << ": " << spelling;
      }
    }
  }
}

// Compared after normalisation and ignoring case in both directions: no two
// units of a category share a spelling in any form the lookup accepts.
TEST(UnitAliases, NoSpellingNamesTwoUnitsOfACategory) {
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    for (int a = 0; a < category.UnitCount(); ++a) {
      for (int b = a + 1; b < category.UnitCount(); ++b) {
        for (const std::string_view x : SpellingsOf(category.units[a])) {
          for (const std::string_view y : SpellingsOf(category.units[b])) {
            const std::string nx = NormalizeName(x);
            const std::string ny = NormalizeName(y);
            EXPECT_FALSE(nx == ny || TypedNameMatches(nx, ny) || TypedNameMatches(ny, nx))
                << category.ascii << ": " << x << " and " << y;
          }
        }
      }
    }
  }
}

// So that the first operand is read one way only: a category, or a unit
// whose category it names.
TEST(UnitAliases, NoUnitSpellingIsACategoryName) {
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    for (const UnitName& unit : category.units) {
      for (const std::string_view spelling : SpellingsOf(unit)) {
        EXPECT_EQ(FindCategory(spelling), std::nullopt) << spelling;
      }
    }
  }
}

// The spellings engineers type, each against the unit it names by definition.
TEST(UnitAliases, CommonSpellingsMeanTheirUnits) {
  struct Case {
    const char* typed;
    const char* category;
    const char* unit;  // ASCII spelling
  };
  // clang-format off
  const Case cases[] = {
      {"psi", "pressure", "lbf/in2"},        {"psf", "pressure", "lbf/ft2"},
      {"mmAq", "pressure", "mmH2O"},         {"mAq", "pressure", "mH2O"},
      {"kgf/cm²", "pressure", "kgf/cm2"},    {"gal", "volume", "USgal"},
      {"US gal", "volume", "USgal"},         {"barrel", "volume", "bbl"},
      {"m³", "volume", "m3"},                {"cc", "volume", "cm3"},
      {"m²", "area", "m2"},                  {"mi", "length", "mile"},
      {"sec", "time", "s"},                  {"hr", "time", "h"},
      {"hour", "time", "h"},                 {"day", "time", "d"},
      {"°", "angle", "deg"},                 {"gon", "angle", "grad"},
      {"poise", "viscosity", "P"},           {"centipoise", "viscosity", "cP"},
      {"mPa.s", "viscosity", "cP"},          {"mPa·s", "viscosity", "cP"},
      {"stokes", "kinematic-viscosity", "St"}, {"centistokes", "kinematic-viscosity", "cSt"},
      {"mm²/s", "kinematic-viscosity", "mm2/s"},
      {"kelvin", "temperature", "K"},        {"°C", "temperature", "degC"},
      {"℃", "temperature", "degC"},          {"°F", "temperature", "degF"},
      {"℉", "temperature", "degF"},          {"kgf·m", "moment", "kgf.m"},
      {"kgf・m", "moment", "kgf.m"},         {"kgf･m", "moment", "kgf.m"},
      {"kgf-m", "moment", "kgf.m"},          {"N·m", "moment", "N.m"},
      {"Nm", "moment", "N.m"},               {"kp", "force", "kgf"},
      {"ppg", "density", "lb/USgal"},        {"at", "pressure", "kgf/cm2"},
      {"gradian", "angle", "grad"},
  };
  // The near ones that are not the same unit stay unknown.
  const Case near_misses[] = {
      {"Torr", "pressure", ""}, {"tonf", "force", ""},
      {"imp gal", "volume", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::optional<int> category = FindCategory(c.category);
    ASSERT_TRUE(category) << c.category;
    const UnitCategory& units = UnitCatalogue::Category(*category);
    const std::optional<int> found = FindUnit(units, c.typed);
    ASSERT_TRUE(found) << c.typed;
    EXPECT_EQ(units.units[*found].ascii, c.unit) << c.typed;
  }
  for (const Case& c : near_misses) {
    EXPECT_EQ(FindUnit(UnitCatalogue::Category(*FindCategory(c.category)), c.typed), std::nullopt)
        << c.typed;
  }
}

}  // namespace
}  // namespace kanzaro::cli
