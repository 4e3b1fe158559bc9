// Reading a unit name by its meaning: the catalogue's spellings, then the
// expression reader, then the case-blind matches, each under the case rule.
#include "cli/names/unit_meaning.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "cli/messages.h"
#include "cli/names/name_normalization.h"
#include "cli/names/unit_messages.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {
namespace {

using Kind = UnitNameMeaning::Kind;

// One row per spelling, not per unit: a unit has a row for its ASCII spelling, one for its display
// text and one for each non-empty alias, and rows may repeat a text. `category` and `unit` are
// catalogue indices.
struct CatalogueSpelling {
  std::string text;  // normalised
  int category;
  int unit;
};

// Built on the first call and unchanged afterwards, which lets CatalogueMatches hand out pointers
// into it. Rows follow catalogue order, so the first match is the one of the lowest category and
// unit.
const std::vector<CatalogueSpelling>& CatalogueSpellings() {
  static const std::vector<CatalogueSpelling> spellings = [] {
    std::vector<CatalogueSpelling> all;
    for (int c = 0; c < UnitCatalogue::kCategoryCount; ++c) {
      const UnitCategory& category = UnitCatalogue::Category(c);
      for (int u = 0; u < category.UnitCount(); ++u) {
        const UnitName& unit = category.units[static_cast<std::size_t>(u)];
        all.push_back({NormalizeName(unit.ascii), c, u});
        all.push_back({NormalizeName(unit.text), c, u});
        for (const std::string_view alias : unit.aliases) {
          if (!alias.empty()) all.push_back({NormalizeName(alias), c, u});
        }
      }
    }
    return all;
  }();
  return spellings;
}

// Folds only A to Z; bytes of non-ASCII characters must be equal as they stand.
bool EqualsFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

UnitNameMeaning CatalogueMeaning(int category, int unit) {
  UnitNameMeaning found{Kind::kCatalogue, category, unit, {}, {}, false, {}};
  // Categories from kFactorCategoryCount on have no factors to describe, so their `meaning` stays
  // empty and SameUnit can match them by index only.
  if (category < kFactorCategoryCount) found.meaning = MeaningOf(category, unit);
  return found;
}

UnitNameMeaning Compute(std::string_view name, int depth);

// `unknown` tells the callers in unit_lookup.cpp what to do with the error: when false they show
// this text, when true they go on to suggest near names.
UnitNameMeaning Failure(std::string error, bool unknown = false) {
  UnitNameMeaning failed;
  failed.error = std::move(error);
  failed.unknown = unknown;
  return failed;
}

// Two different catalogue units of one category also count as the same when their sizes are equal,
// so a name that could be either is not called ambiguous.
bool SameUnit(const UnitNameMeaning& a, const UnitNameMeaning& b) {
  if (a.kind == Kind::kCatalogue && b.kind == Kind::kCatalogue && a.category == b.category &&
      a.unit == b.unit) {
    return true;
  }
  return a.category == b.category && a.category < kFactorCategoryCount &&
         SameSize(a.meaning, b.meaning);
}

// The catalogue units whose spelling matches the normalised name, in the
// case written or ignoring it.
std::vector<const CatalogueSpelling*> CatalogueMatches(std::string_view normalized, bool fold) {
  std::vector<const CatalogueSpelling*> matches;
  for (const CatalogueSpelling& spelling : CatalogueSpellings()) {
    if (fold ? EqualsFolded(spelling.text, normalized) : spelling.text == normalized) {
      matches.push_back(&spelling);
    }
  }
  return matches;
}

std::string_view AsciiOf(const CatalogueSpelling& spelling) {
  return UnitCatalogue::Category(spelling.category)
      .units[static_cast<std::size_t>(spelling.unit)]
      .ascii;
}

// The ASCII spellings of `spellings` added to `readings`, each once.
void AddReadings(const std::vector<const CatalogueSpelling*>& spellings,
                 std::vector<std::string>& readings) {
  for (const CatalogueSpelling* spelling : spellings) {
    const std::string ascii(AsciiOf(*spelling));
    if (std::find(readings.begin(), readings.end(), ascii) == readings.end()) {
      readings.push_back(ascii);
    }
  }
}

// Turns a reading into a result by its dimension: exactly one category must have that dimension,
// and none or several is an error. Callers pass only readings whose error is kNone.
UnitNameMeaning FromExpression(std::string_view name, const ExpressionReading& reading) {
  const UnitMeaning& meaning = reading.meaning;
  if (meaning.dimension.exponents[Dimension::kTemperature] != 0) {
    // The kelvin alone, in another case, is still the catalogue's.
    if (meaning.dimension == Dim(0, 0, 0, 1) && meaning.factors.size() == 1 &&
        meaning.factors.front().prefix_exponent == 0) {
      return CatalogueMeaning(UnitCatalogue::kTemperature, categories::temperature::kKelvin);
    }
    return Failure(TemperatureExpressionText(name));
  }
  const std::vector<int> categories = CategoriesOfDimension(meaning.dimension);
  if (categories.size() != 1) {
    return Failure(DimensionErrorText(name, meaning.dimension, categories));
  }
  const int category = categories.front();
  // A size the catalogue lists becomes that unit, and so converts by the listed factors. Only a
  // size without an entry becomes a kDefinition with unit -1, which ResolveInCategory takes as the
  // sign to use a definition factor.
  if (const std::optional<int> unit = CatalogueUnitOf(category, meaning)) {
    return CatalogueMeaning(category, *unit);
  }
  return {Kind::kDefinition, category, -1, meaning, {}, false, {}};
}

// Tries the readings from strictest to loosest: the exact spelling, the expression, a word, then
// the spelling in another case. `depth` is 0 for a name as given; at 1 the word step is skipped,
// which ends the recursion.
UnitNameMeaning Compute(std::string_view name, int depth) {
  const std::string normalized = NormalizeName(name);
  const std::vector<const CatalogueSpelling*> exact = CatalogueMatches(normalized, false);
  if (!exact.empty()) return CatalogueMeaning(exact.front()->category, exact.front()->unit);

  const ExpressionReading reading = ReadUnitExpression(normalized);
  // Exact matches have returned by now, so these differ from the name in case at least.
  const std::vector<const CatalogueSpelling*> folded = CatalogueMatches(normalized, true);
  // An expression that means nothing ("us gal", microsecond gallons) leaves
  // the name to a catalogue spelling in another case (US gal).
  const bool meaningless = reading.error == ExpressionError::kNone &&
                           FromExpression(name, reading).kind == Kind::kError && !folded.empty();
  if (reading.error == ExpressionError::kNone && !meaningless) {
    UnitNameMeaning found = FromExpression(name, reading);
    // An expression read in the case written stands without asking the catalogue again, and so
    // does its error.
    if (!reading.case_folded || found.kind == Kind::kError) return found;
    // Read ignoring case: every catalogue spelling that matches so must agree.
    std::vector<std::string> readings;
    for (const CatalogueSpelling* spelling : folded) {
      if (!SameUnit(found, CatalogueMeaning(spelling->category, spelling->unit))) {
        readings.emplace_back(AsciiOf(*spelling));
      }
    }
    if (readings.empty()) return found;
    // The reading found by the expression goes first, followed by the catalogue spellings that
    // disagree with it.
    readings.insert(readings.begin(),
                    SizeOfCategoryText(UnitCatalogue::Category(found.category).ascii));
    return Failure(CaseAmbiguityText(name, readings));
  }
  if (reading.error == ExpressionError::kCaseAmbiguous ||
      reading.error == ExpressionError::kExactAmbiguous) {
    std::vector<std::string> readings = reading.readings;
    // The catalogue's candidates join those of the expression reader, so the message lists both;
    // AddReadings leaves out the ones already there.
    AddReadings(folded, readings);
    return Failure(CaseAmbiguityText(name, readings));
  }
  if (reading.error == ExpressionError::kAmbiguousUnit) {
    return Failure(ExpressionErrorText(name, reading));
  }
  // A word for a catalogue spelling that is no expression ("ケルビン" for K).
  if (const std::optional<std::string_view> word = UnitWordMeaning(normalized);
      word && depth == 0) {
    // The word's meaning goes through all the steps again, but at depth 1, so a word that led to
    // another word would not be followed further.
    return Compute(*word, depth + 1);
  }
  if (!folded.empty()) {
    const UnitNameMeaning first = CatalogueMeaning(folded.front()->category, folded.front()->unit);
    std::vector<std::string> readings;
    AddReadings(folded, readings);
    // Several rows often belong to one unit, such as an ASCII spelling and a display text that
    // differ only in case. The name is ambiguous only if some row means another size or unit than
    // the first.
    const bool agree = std::all_of(folded.begin(), folded.end(), [&](const CatalogueSpelling* s) {
      return SameUnit(first, CatalogueMeaning(s->category, s->unit));
    });
    return agree ? first : Failure(CaseAmbiguityText(name, readings));
  }
  // A symbol with a prefix it never takes is told so, not offered a near name.
  const bool foreign_prefix = reading.error == ExpressionError::kUnknownName &&
                              SymbolWithForeignPrefix(reading.culprit).has_value();
  return Failure(ExpressionErrorText(name, reading), !foreign_prefix);
}

struct Suffix {
  std::string_view text;
  PressureReference reference;
};

// Longest first, so that "(abs)" is not read as "abs)".
constexpr Suffix kReferenceSuffixes[] = {
    {"(gauge)", PressureReference::kGauge}, {"(abs)", PressureReference::kAbsolute},
    {"gauge", PressureReference::kGauge},   {"abs", PressureReference::kAbsolute},
    {"(G)", PressureReference::kGauge},     {"(A)", PressureReference::kAbsolute},
    {"G", PressureReference::kGauge},       {"A", PressureReference::kAbsolute},
};

// A pressure with a gauge or absolute suffix, when the name is nothing by
// itself: the stem's meaning with the mark. psig and psia too.
std::optional<UnitNameMeaning> MarkedPressure(std::string_view name) {
  std::string_view stem;
  PressureReference reference = PressureReference::kNone;
  // Lower-case g and a are no suffixes in the table, so these two names are matched whole.
  if (name == "psig" || name == "psia") {
    stem = "psi";
    reference = name.back() == 'g' ? PressureReference::kGauge : PressureReference::kAbsolute;
  } else {
    for (const Suffix& suffix : kReferenceSuffixes) {
      // A name that is nothing but the suffix has no stem and is passed over. Otherwise the first
      // suffix that fits decides: "kPa(abs)" is 8 characters, less 5 leaves "kPa", marked
      // absolute, and no shorter suffix is tried after it.
      if (!name.ends_with(suffix.text) || name.size() == suffix.text.size()) continue;
      stem = name.substr(0, name.size() - suffix.text.size());
      while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
      reference = suffix.reference;
      break;
    }
  }
  if (reference == PressureReference::kNone || stem.empty()) return std::nullopt;
  // Starting at depth 1 leaves out the word step for the stem.
  UnitNameMeaning meaning = Compute(stem, 1);
  // The mark makes sense for pressures alone: "mG" leaves the stem "m", which is no pressure, so
  // the name stays unread.
  if (meaning.kind == Kind::kError || meaning.category != categories::kPressure)
    return std::nullopt;
  meaning.reference = reference;
  return meaning;
}

// The suffix is tried only after the whole name has failed, so a unit that happens to end in "A"
// or "G" keeps its own meaning. If the stem fails too, the error returned is the one for the whole
// name.
UnitNameMeaning ComputeMarked(std::string_view name) {
  UnitNameMeaning meaning = Compute(name, 0);
  if (meaning.kind != Kind::kError) return meaning;
  if (std::optional<UnitNameMeaning> marked = MarkedPressure(NormalizeName(name))) return *marked;
  return meaning;
}

}  // namespace

// Never returns null; a failure is a meaning of kind kError, kept like the others. The map belongs
// to the thread, so no lock is needed, and the shared pointer keeps a result alive for its holder
// after the map is cleared.
std::shared_ptr<const UnitNameMeaning> MeaningOfUnitName(std::string_view name) {
  constexpr std::size_t kKept = 4096;
  thread_local std::unordered_map<std::string, std::shared_ptr<const UnitNameMeaning>> kept;
  // The error texts are in the message language: a run in another drops them.
  thread_local Language kept_language = MessageLanguage();
  if (kept_language != MessageLanguage()) {
    kept.clear();
    kept_language = MessageLanguage();
  }
  // The key is the name as given, before normalisation, so two ways of writing one unit are two
  // entries.
  const std::string key(name);
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  if (kept.size() >= kKept) kept.clear();
  auto meaning = std::make_shared<const UnitNameMeaning>(ComputeMarked(name));
  kept.emplace(key, meaning);
  return meaning;
}

// Reads only the `meaning` of each side, so both must come from a category with factors. The
// argument order matters: the result multiplies a value in `from` to give one in `to`.
double DefinitionFactorOf(const UnitNameMeaning& from, const UnitNameMeaning& to) {
  return DefinitionFactor(from.meaning, to.meaning);
}

}  // namespace kanzaro::cli
