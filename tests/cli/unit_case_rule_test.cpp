// The case rule over every name the program knows: a name typed in another
// case is either refused or means the one size every reading of it has.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/names/name_normalization.h"
#include "cli/names/unit_meaning.h"
#include "engine/catalogue.h"
#include "engine/unit_expression.h"

namespace kanzaro::cli {
namespace {

using Kind = UnitNameMeaning::Kind;

// Every spelling: the catalogue's (ASCII, display, aliases), every symbol
// with every prefix it takes, every word.
std::vector<std::string> AllSpellings() {
  std::vector<std::string> all;
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    for (const UnitName& unit : category.units) {
      all.emplace_back(unit.ascii);
      all.emplace_back(unit.text);
      for (const std::string_view alias : unit.aliases) {
        if (!alias.empty()) all.emplace_back(alias);
      }
    }
  }
  for (const UnitSymbol& symbol : kUnitSymbols) {
    all.emplace_back(symbol.symbol);
    for (const UnitPrefix& prefix : kUnitPrefixes) {
      if (!TakesPrefix(symbol, prefix)) continue;
      all.push_back(std::string(prefix.symbol) + std::string(symbol.symbol));
    }
  }
  for (const UnitWord& word : kUnitWords) all.emplace_back(word.word);
  return all;
}

std::string WithCase(std::string text, bool upper) {
  for (char& c : text) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return text;
}

bool Resolved(const UnitNameMeaning& m) { return m.kind != Kind::kError; }

bool SameThing(const UnitNameMeaning& a, const UnitNameMeaning& b) {
  if (a.kind == Kind::kCatalogue && b.kind == Kind::kCatalogue && a.category == b.category &&
      a.unit == b.unit) {
    return true;
  }
  return a.category == b.category && a.category != UnitCatalogue::kTemperature &&
         SameSize(a.meaning, b.meaning);
}

bool EqualsFolded(const std::string& a, const std::string& b) {
  return WithCase(a, false) == WithCase(b, false);
}

TEST(CaseRule, AnotherCaseNeverChangesTheSize) {
  const std::vector<std::string> spellings = AllSpellings();
  int refused = 0;
  for (const std::string& spelling : spellings) {
    for (const bool upper : {true, false}) {
      const std::string typed = WithCase(spelling, upper);
      const auto meaning = MeaningOfUnitName(typed);
      if (!Resolved(*meaning)) {
        ++refused;
        continue;
      }
      const std::string normalized = NormalizeName(typed);
      const bool exact = std::any_of(spellings.begin(), spellings.end(), [&](const std::string& s) {
        return NormalizeName(s) == normalized;
      });
      // Read ignoring case: every known spelling it so matches has its size.
      for (const std::string& other : spellings) {
        if (exact || !EqualsFolded(NormalizeName(other), normalized)) continue;
        const auto other_meaning = MeaningOfUnitName(other);
        if (!Resolved(*other_meaning)) continue;
        EXPECT_TRUE(SameThing(*meaning, *other_meaning))
            << '"' << typed << "\" was read as one of several sizes; \"" << other
            << "\" is another";
      }
    }
  }
  EXPECT_GT(refused, 0);  // the rule refuses some: MPA, MM
}

// In the case written, a symbol with its prefix, a word and a catalogue
// spelling each mean what the table says.
TEST(CaseRule, TheCaseWrittenMeansWhatTheTableSays) {
  for (const UnitSymbol& symbol : kUnitSymbols) {
    if (!symbol.ambiguity.empty()) continue;
    std::vector<std::string> forms = {std::string(symbol.symbol)};
    for (const UnitPrefix& prefix : kUnitPrefixes) {
      if (TakesPrefix(symbol, prefix)) {
        forms.push_back(std::string(prefix.symbol) + std::string(symbol.symbol));
      }
    }
    for (const std::string& form : forms) {
      const ExpressionReading reading = ReadUnitExpression(form);
      ASSERT_EQ(reading.error, ExpressionError::kNone) << form;
      EXPECT_FALSE(reading.case_folded) << form;
      const auto meaning = MeaningOfUnitName(form);
      if (!Resolved(*meaning)) continue;  // a mass or a dimension no category has
      if (meaning->category == UnitCatalogue::kTemperature) continue;
      EXPECT_TRUE(SameSize(meaning->meaning, reading.meaning)) << form;
    }
  }
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    for (const UnitName& unit : category.units) {
      const auto meaning = MeaningOfUnitName(unit.ascii);
      ASSERT_EQ(meaning->kind, Kind::kCatalogue) << unit.ascii;
      EXPECT_EQ(UnitCatalogue::Category(meaning->category).units[meaning->unit].ascii, unit.ascii);
    }
  }
}

struct CaseExample {
  const char* typed;
  const char* means;  // an ASCII catalogue spelling, "" when refused, "=" for a size of its own
};

TEST(CaseRule, TheIssuesMisreadingsAreGone) {
  const CaseExample cases[] = {
      {"Mm", "="},        {"Mm3", "="},     {"Ml", "="},   {"ML", "="},
      {"Mpa.s", ""},      {"Mpa", ""},      {"MPA", ""},   {"MM", ""},
      {"mpa", ""},        {"KM", "km"},     {"Km", "km"},  {"KGF/CM2", "kgf/cm2"},
      {"PSI", "lbf/in2"}, {"Mile", "mile"}, {"HR", "h"},   {"US GAL", "USgal"},
      {"mPa.s", "cP"},    {"MPa.s", "="},   {"ml", "cm3"}, {"mL", "cm3"},
      {"CST", "cSt"},     {"Kelvin", "K"},
  };
  for (const CaseExample& c : cases) {
    const auto meaning = MeaningOfUnitName(c.typed);
    const std::string_view means = c.means;
    if (means.empty()) {
      EXPECT_EQ(meaning->kind, Kind::kError) << c.typed;
    } else if (means == "=") {
      EXPECT_EQ(meaning->kind, Kind::kDefinition) << c.typed;
    } else {
      ASSERT_EQ(meaning->kind, Kind::kCatalogue) << c.typed << ": " << meaning->error;
      EXPECT_EQ(UnitCatalogue::Category(meaning->category).units[meaning->unit].ascii, means)
          << c.typed;
    }
  }
}

}  // namespace
}  // namespace kanzaro::cli
