// The texts about unit meanings, in one place.
#include "cli/unit_messages.h"

#include "cli/printable_text.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {
namespace {

// "a, b or c"
std::string Alternatives(std::span<const std::string> items, std::string_view last = " or ") {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Only the joint before the final item uses `last`: one item stands alone, two give "a or b",
    // three "a, b or c". No items give an empty text.
    if (i > 0) text += i + 1 == items.size() ? last : ", ";
    text += items[i];
  }
  return text;
}

}  // namespace

// The messages below echo the names they are given through this function, so those names pass
// PrintableText before they reach the output.
std::string QuotedName(std::string_view name) {
  std::string quoted(1, '"');
  quoted += PrintableText(name);
  quoted += '"';
  return quoted;
}

std::string ExpressionErrorText(std::string_view name, const ExpressionReading& reading) {
  // `name` is the whole text as given, reading.culprit the part of it at fault. Cases that break
  // out of the switch share the general line at the end, which quotes the whole text.
  switch (reading.error) {
    case ExpressionError::kAmbiguousUnit:
      return QuotedName(reading.culprit) + " names no one size: it may be " +
             std::string(reading.ambiguity);
    case ExpressionError::kCaseAmbiguous:
    case ExpressionError::kExactAmbiguous:
      return CaseAmbiguityText(name, reading.readings);
    case ExpressionError::kUnknownName:
      // Taken only when the culprit is a known symbol behind a prefix that it does not go with.
      // Any other unknown name gets the general line.
      if (const std::optional<ForeignPrefix> foreign = SymbolWithForeignPrefix(reading.culprit)) {
        const UnitSymbol& s = kUnitSymbols[static_cast<std::size_t>(foreign->symbol)];
        return QuotedName(reading.culprit) + " is no unit: the prefix " +
               std::string(foreign->prefix) + " is not used with " + std::string(s.symbol) + " (" +
               std::string(s.name) + ")";
      }
      break;
    // Listed instead of left to a default, so that a compiler can warn when a new error has no
    // case here.
    case ExpressionError::kSyntax:
    case ExpressionError::kNone:
      break;
  }
  return "unknown unit " + QuotedName(name);
}

std::string CaseAmbiguityText(std::string_view name, std::span<const std::string> readings) {
  return QuotedName(name) + " could be " + Alternatives(readings) +
         ", of different sizes; write it in the case of the one meant";
}

std::string DimensionErrorText(std::string_view name, const Dimension& dimension,
                               std::span<const int> categories) {
  const std::string found = QuotedName(name) + " has the dimension " + DimensionText(dimension);
  // Tested before the list of categories, so a mass gets the hint about forces whatever
  // `categories` holds.
  if (dimension == Dim(0, 1, 0)) {
    return found + " (a mass), which is no category's; a weight is a force: kgf, tf, lbf, N";
  }
  if (categories.empty()) return found + ", which is no category's";
  std::vector<std::string> list;
  // The ASCII spelling is one the user can type back as CATEGORY, which is what the message asks
  // for.
  for (const int c : categories) list.emplace_back(UnitCatalogue::Category(c).ascii);
  return found + ", which is the dimension of " + Alternatives(list) + "; give the category first";
}

// The references follow the names directly and the second has no verb of its own: with "gauge" and
// "absolute" the line begins "a" is gauge and "b" absolute.
std::string MixedReferenceText(std::string_view from, std::string_view to,
                               std::string_view from_reference, std::string_view to_reference) {
  return QuotedName(from) + " is " + std::string(from_reference) + " and " + QuotedName(to) + " " +
         std::string(to_reference) +
         ": the two differ by the local atmospheric pressure, which is not known; convert "
         "gauge to gauge or absolute to absolute, and add the atmosphere yourself (the standard "
         "atmosphere is 101325 Pa, 1 atm)";
}

std::string TemperatureExpressionText(std::string_view name) {
  return QuotedName(name) +
         " holds a temperature unit: temperatures convert by their names alone (degC, degF, K)";
}

// `unit` is put in without quotes or PrintableText, unlike `name`, so it should be a text from the
// catalogue and not user input.
std::string IsCatalogueUnitText(std::string_view name, std::string_view unit) {
  return QuotedName(name) + " is " + std::string(unit) +
         " of the catalogue, the same size by definition, and converts as that unit does";
}

// `outside` has to hold at least one name for the sentence to have a subject. One name gives "x"
// is, two give "x" and "y" are.
std::string NoListedFactorText(std::span<const std::string_view> outside) {
  std::vector<std::string> names;
  for (const std::string_view name : outside) names.push_back(QuotedName(name));
  return "no listed factor: " + Alternatives(names, " and ") + (names.size() > 1 ? " are" : " is") +
         " no unit of the catalogue; converted by the exact definitions below, rounded once";
}

}  // namespace kanzaro::cli
