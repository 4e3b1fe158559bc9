// Name lookup over the catalogue and the error texts for names it does not know.
#include "cli/names/unit_lookup.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "cli/encoding/printable_text.h"
#include "cli/messages.h"
#include "cli/names/name_normalization.h"
#include "cli/names/name_suggestions.h"
#include "cli/names/unit_meaning.h"
#include "cli/names/unit_messages.h"
#include "engine/unit_expression.h"

namespace kanzaro::cli {
namespace {

// The number an all-digit name spells, saturated well above any index; nullopt
// for a name with any other character. One pass: batch lines look names up
// one by one.
std::optional<std::size_t> DigitsValue(std::string_view name) {
  if (name.empty()) return std::nullopt;
  constexpr std::size_t kSaturated = 1000;
  std::size_t value = 0;
  for (const char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    if (value < kSaturated) value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  return value;
}

// Every spelling of one category or unit, in the order suggestions prefer:
// the ASCII spelling, the display text, the aliases.
std::vector<std::string_view> SpellingsOf(const UnitCategory& category) {
  return {category.ascii, category.name};
}

std::vector<std::string_view> SpellingsOf(const UnitName& unit) {
  std::vector<std::string_view> spellings = {unit.ascii, unit.text};
  for (const std::string_view alias : unit.aliases) {
    if (!alias.empty()) spellings.push_back(alias);
  }
  return spellings;
}

// The normalised spellings of a list of items, each with its item's position.
struct NormalizedSpelling {
  std::string text;
  int item;
};

template <typename Item>
std::vector<NormalizedSpelling> NormalizedSpellings(std::span<const Item> items) {
  std::vector<NormalizedSpelling> spellings;
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (const std::string_view spelling : SpellingsOf(items[i])) {
      spellings.push_back({NormalizeName(spelling), static_cast<int>(i)});
    }
  }
  return spellings;
}

// Made once, on the first name that is no exact spelling.
const std::vector<NormalizedSpelling>& CategorySpellings() {
  static const std::vector<NormalizedSpelling> spellings =
      NormalizedSpellings(UnitCatalogue::Categories());
  return spellings;
}

const std::vector<NormalizedSpelling>& UnitSpellings(int category) {
  static const std::vector<std::vector<NormalizedSpelling>> spellings = [] {
    std::vector<std::vector<NormalizedSpelling>> all;
    for (const UnitCategory& c : UnitCatalogue::Categories())
      all.push_back(NormalizedSpellings(c.units));
    return all;
  }();
  return spellings[static_cast<std::size_t>(category)];
}

// The one item whose spelling `matches` the normalised name; nullopt for none
// or for several.
template <typename Matches>
std::optional<int> OnlyMatch(const std::vector<NormalizedSpelling>& spellings, Matches matches) {
  std::optional<int> found;
  for (const NormalizedSpelling& spelling : spellings) {
    if (!matches(spelling.text) || found == spelling.item) continue;
    if (found) return std::nullopt;
    found = spelling.item;
  }
  return found;
}

std::optional<int> FindNormalized(const std::vector<NormalizedSpelling>& spellings,
                                  std::string_view name) {
  const std::string normalized = NormalizeName(name);
  if (const std::optional<int> exact =
          OnlyMatch(spellings, [&](std::string_view s) { return s == normalized; })) {
    return exact;
  }
  return OnlyMatch(spellings, [&](std::string_view s) { return TypedNameMatches(normalized, s); });
}

// `Item` is UnitCategory or UnitName: both have `ascii` and a display text.
// The exact spellings are tried first and alone, as most names are one:
// batch lines look names up one by one.
template <typename Item, typename DisplayOf>
std::optional<int> FindExact(std::span<const Item> items, std::string_view name,
                             DisplayOf display_of) {
  const int count = static_cast<int>(items.size());
  for (int i = 0; i < count; ++i) {
    if (display_of(items[i]) == name) return i;
  }
  for (int i = 0; i < count; ++i) {
    if (items[i].ascii == name) return i;
  }
  return std::nullopt;
}

std::optional<int> FindIndex(std::size_t count, std::string_view name, bool& is_index) {
  const std::optional<std::size_t> index = DigitsValue(name);
  is_index = index.has_value();
  if (!index || *index >= count) return std::nullopt;
  return static_cast<int>(*index);
}

int CategoryIndexOf(const UnitCategory& category) {
  return static_cast<int>(&category - UnitCatalogue::Categories().data());
}

// The names a suggestion may offer: the categories, and the units of one
// category or of all.
void AddCandidates(std::span<const UnitCategory> categories,
                   std::vector<SuggestionCandidate>& candidates) {
  for (const UnitCategory& category : categories) candidates.push_back({SpellingsOf(category)});
}

void AddCandidates(const UnitCategory& category, std::vector<SuggestionCandidate>& candidates) {
  for (const UnitName& unit : category.units) candidates.push_back({SpellingsOf(unit)});
}

// The symbols and words beyond the catalogue, of one category's dimension
// or (without one) of any, each a candidate of its own: a slip of "bar" is
// offered bar, not a catalogue unit of another size.
void AddSymbolCandidates(std::optional<int> category,
                         std::vector<SuggestionCandidate>& candidates) {
  const auto fits = [&](const Dimension& dimension) {
    return !category || kCategoryDimensions[*category] == dimension;
  };
  for (const UnitSymbol& symbol : kUnitSymbols) {
    if (symbol.ambiguity.empty() && fits(symbol.dimension)) candidates.push_back({{symbol.symbol}});
  }
  // Each word's dimension, read once: a file of bad names asks on every line.
  static const std::vector<std::pair<std::string_view, std::optional<Dimension>>> words = [] {
    std::vector<std::pair<std::string_view, std::optional<Dimension>>> all;
    for (const UnitWord& word : kUnitWords) {
      const ExpressionReading meant = ReadUnitExpression(word.means);
      all.emplace_back(word.word, meant.error == ExpressionError::kNone
                                      ? std::optional<Dimension>(meant.meaning.dimension)
                                      : std::nullopt);
    }
    return all;
  }();
  for (const auto& [word, dimension] : words) {
    if (dimension && fits(*dimension)) candidates.push_back({{word}});
  }
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "..." + std::string&&.
std::string Quoted(std::string_view name) {
  std::string quoted(1, '"');
  quoted += PrintableText(name);
  quoted += '"';
  return quoted;
}

std::string UnknownCategoryError(std::string_view name) {
  const TextField fields[] = {{"{name}", Quoted(name)}};
  const std::string error = Message(MessageId::kUnknownCategory, fields);
  if (DigitsValue(name)) return error;
  std::vector<SuggestionCandidate> candidates;
  AddCandidates(UnitCatalogue::Categories(), candidates);
  return error + DidYouMean(NearestNames(name, candidates));
}

// "pressure" or "pressure and density".
std::string CategoryList(const std::vector<int>& categories) {
  std::vector<std::string> names;
  for (const int category : categories) names.emplace_back(UnitCatalogue::Category(category).ascii);
  return JoinedList(names, MessageId::kListAnd);
}

// `error` with a further sentence.
std::string WithDetail(const std::string& error, std::string detail) {
  const TextField fields[] = {{"{error}", error}, {"{detail}", std::move(detail)}};
  return Message(MessageId::kErrorDetail, fields);
}

std::string UnknownUnitError(int category, std::string_view name) {
  const UnitCategory& listed = UnitCatalogue::Category(category);
  const TextField fields[] = {{"{name}", Quoted(name)}, {"{category}", std::string(listed.ascii)}};
  const std::string error = Message(MessageId::kUnknownUnitIn, fields);
  if (DigitsValue(name)) return error;  // an index out of range: no name is near
  if (const auto meaning = MeaningOfUnitName(name);
      meaning->kind == UnitNameMeaning::Kind::kError && !meaning->unknown) {
    return WithDetail(error, meaning->error);
  }
  if (const std::vector<int> elsewhere = CategoriesWithUnit(name); !elsewhere.empty()) {
    const TextField unit_of[] = {{"{name}", Quoted(name)},
                                 {"{categories}", CategoryList(elsewhere)}};
    return WithDetail(error, Message(MessageId::kIsUnitOf, unit_of));
  }
  std::vector<SuggestionCandidate> candidates;
  AddCandidates(listed, candidates);
  AddSymbolCandidates(category, candidates);
  return error + DidYouMean(NearestNames(name, candidates));
}

std::string UnknownCategoryOrUnitError(std::string_view name) {
  if (const auto meaning = MeaningOfUnitName(name);
      meaning->kind == UnitNameMeaning::Kind::kError && !meaning->unknown) {
    return "error: " + meaning->error;
  }
  std::vector<SuggestionCandidate> candidates;
  AddCandidates(UnitCatalogue::Categories(), candidates);
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    AddCandidates(category, candidates);
  }
  AddSymbolCandidates(std::nullopt, candidates);
  const TextField fields[] = {{"{name}", Quoted(name)}};
  return Message(MessageId::kUnknownCategoryOrUnit, fields) +
         DidYouMean(NearestNames(name, candidates));
}

// One side of a pair: a catalogue unit of the category, or a size of it
// that no catalogue unit has (`meaning` then set, `unit` -1).
struct Side {
  int unit = -1;
  std::shared_ptr<const UnitNameMeaning> meaning;
};

bool FindSide(int category, std::string_view name, Side& side) {
  if (const std::optional<int> unit = FindSpelledUnit(UnitCatalogue::Category(category), name)) {
    side = {*unit, nullptr};
    return true;
  }
  if (DigitsValue(name)) return false;
  std::shared_ptr<const UnitNameMeaning> meaning = MeaningOfUnitName(name);
  if (meaning->kind == UnitNameMeaning::Kind::kError || meaning->category != category) {
    return false;
  }
  side = {meaning->unit, std::move(meaning)};
  return true;
}

PressureReference ReferenceOf(const Side& side) {
  return side.meaning ? side.meaning->reference : PressureReference::kNone;
}

// The meaning of a catalogue unit, for a pair whose other side has no listed factor.
std::shared_ptr<const UnitNameMeaning> MeaningOfSide(int category, const Side& side) {
  if (side.meaning) return side.meaning;
  return MeaningOfUnitName(
      UnitCatalogue::Category(category).units[static_cast<std::size_t>(side.unit)].ascii);
}

// FROM and TO found, or the error that says which is not.
bool ResolveInCategory(int category, std::string_view from, std::string_view to,
                       ResolvedUnits& units, std::string& error) {
  Side source;
  Side target;
  const bool found_source = FindSide(category, from, source);
  if (!found_source || !FindSide(category, to, target)) {
    error = UnknownUnitError(category, found_source ? to : from);
    return false;
  }
  const PressureReference from_reference = ReferenceOf(source);
  const PressureReference to_reference = ReferenceOf(target);
  if (from_reference != to_reference && from_reference != PressureReference::kNone &&
      to_reference != PressureReference::kNone) {
    error = "error: " + MixedReferenceText(from, to, from_reference, to_reference);
    return false;
  }
  // The catalogue holds at most 15 units, so the narrowing is exact.
  units = {static_cast<std::int16_t>(category), static_cast<std::int16_t>(source.unit),
           static_cast<std::int16_t>(target.unit)};
  units.reference = static_cast<std::uint8_t>(
      from_reference != PressureReference::kNone ? from_reference : to_reference);
  if (source.unit < 0 || target.unit < 0) {
    units.by_definition = true;
    units.definition_factor =
        DefinitionFactorOf(*MeaningOfSide(category, source), *MeaningOfSide(category, target));
  }
  return true;
}

}  // namespace

std::optional<int> FindCategory(std::string_view name) {
  const auto categories = UnitCatalogue::Categories();
  bool is_index = false;
  if (const std::optional<int> index = FindIndex(categories.size(), name, is_index); is_index) {
    return index;
  }
  if (const std::optional<int> exact =
          FindExact(categories, name, [](const UnitCategory& category) { return category.name; })) {
    return exact;
  }
  return FindNormalized(CategorySpellings(), name);
}

std::optional<int> FindSpelledUnit(const UnitCategory& category, std::string_view name) {
  bool is_index = false;
  if (const std::optional<int> index = FindIndex(category.units.size(), name, is_index); is_index) {
    return index;
  }
  if (const std::optional<int> exact =
          FindExact(category.units, name, [](const UnitName& unit) { return unit.text; })) {
    return exact;
  }
  for (std::size_t i = 0; i < category.units.size(); ++i) {
    const auto& aliases = category.units[i].aliases;
    if (std::find(aliases.begin(), aliases.end(), name) != aliases.end() && !name.empty()) {
      return static_cast<int>(i);
    }
  }
  const std::string normalized = NormalizeName(name);
  if (const std::optional<int> exact =
          OnlyMatch(UnitSpellings(CategoryIndexOf(category)),
                    [&](std::string_view s) { return s == normalized; })) {
    return exact;
  }
  return std::nullopt;
}

std::optional<int> FindUnit(const UnitCategory& category, std::string_view name) {
  if (const std::optional<int> spelled = FindSpelledUnit(category, name)) return spelled;
  if (DigitsValue(name)) return std::nullopt;
  const std::shared_ptr<const UnitNameMeaning> meaning = MeaningOfUnitName(name);
  if (meaning->kind == UnitNameMeaning::Kind::kCatalogue &&
      meaning->category == CategoryIndexOf(category)) {
    return meaning->unit;
  }
  return std::nullopt;
}

std::vector<int> CategoriesWithUnit(std::string_view name) {
  std::vector<int> categories;
  if (DigitsValue(name)) return categories;
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    if (FindUnit(category, name)) categories.push_back(CategoryIndexOf(category));
  }
  if (!categories.empty()) return categories;
  if (const auto meaning = MeaningOfUnitName(name);
      meaning->kind == UnitNameMeaning::Kind::kDefinition) {
    categories.push_back(meaning->category);
  }
  return categories;
}

bool ResolveCategory(std::string_view name, int& category, std::string& error) {
  const std::optional<int> found = FindCategory(name);
  if (!found) {
    error = UnknownCategoryError(name);
    return false;
  }
  category = *found;
  return true;
}

bool ResolveUnitsInto(std::string_view category, std::string_view from, std::string_view to,
                      ResolvedUnits& units, std::string& error) {
  int category_index = 0;
  return ResolveCategory(category, category_index, error) &&
         ResolveInCategory(category_index, from, to, units, error);
}

std::optional<ResolvedUnits> ResolveUnits(std::string_view category, std::string_view from,
                                          std::string_view to, std::string& error) {
  ResolvedUnits units;
  if (!ResolveUnitsInto(category, from, to, units, error)) return std::nullopt;
  return units;
}

bool ResolveInferredUnits(std::string_view from, std::string_view to, ResolvedUnits& units,
                          std::string& error) {
  if (DigitsValue(from)) {  // an index names a category, never a unit
    error = UnknownCategoryError(from);
    return false;
  }
  const std::vector<int> categories = CategoriesWithUnit(from);
  if (categories.empty()) {
    error = UnknownCategoryOrUnitError(from);
    return false;
  }
  if (categories.size() > 1) {
    const TextField fields[] = {{"{name}", Quoted(from)},
                                {"{categories}", CategoryList(categories)}};
    error = Message(MessageId::kGiveCategoryFirst, fields);
    return false;
  }
  if (DigitsValue(to)) {
    const TextField fields[] = {{"{name}", Quoted(to)}};
    error = Message(MessageId::kIndexNeedsCategory, fields);
    return false;
  }
  const int category = categories.front();
  if (!FindUnit(UnitCatalogue::Category(category), to)) {
    if (const std::vector<int> elsewhere = CategoriesWithUnit(to);
        !elsewhere.empty() &&
        std::find(elsewhere.begin(), elsewhere.end(), category) == elsewhere.end()) {
      const TextField fields[] = {
          {"{from}", Quoted(from)},
          {"{category}", std::string(UnitCatalogue::Category(category).ascii)},
          {"{to}", Quoted(to)},
          {"{categories}", CategoryList(elsewhere)}};
      error = Message(MessageId::kNotOfOneCategory, fields);
      return false;
    }
  }
  return ResolveInCategory(category, from, to, units, error);
}

namespace {

// A first operand that is a category and a unit at once (時間, the category
// time and the hour) is the unit when the next one names a unit (not by
// index) and the one after it does not: 時間 min 2 converts 2 hours, 時間 s min 60
// is the category form.
bool ReadsAsUnitForm(std::span<const std::string_view> operands) {
  if (CategoriesWithUnit(operands[0]).empty() || CategoriesWithUnit(operands[1]).empty()) {
    return false;
  }
  return operands.size() < 3 || CategoriesWithUnit(operands[2]).empty();
}

}  // namespace

OperandsStatus ResolveOperands(std::span<const std::string_view> operands, ResolvedUnits& units,
                               std::size_t& names_used, std::string& error) {
  if (operands.size() < 2) return OperandsStatus::kTooFew;
  const std::string_view first = operands[0];
  if (const std::optional<int> category = FindCategory(first);
      category && !ReadsAsUnitForm(operands)) {
    if (operands.size() < 3) return OperandsStatus::kTooFew;
    names_used = 3;
    return ResolveInCategory(*category, operands[1], operands[2], units, error)
               ? OperandsStatus::kResolved
               : OperandsStatus::kUnknown;
  }
  names_used = 2;
  return ResolveInferredUnits(first, operands[1], units, error) ? OperandsStatus::kResolved
                                                                : OperandsStatus::kUnknown;
}

}  // namespace kanzaro::cli
