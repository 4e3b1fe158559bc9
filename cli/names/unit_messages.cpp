// The texts about unit meanings, in one place.
#include "cli/names/unit_messages.h"

#include "cli/encoding/printable_text.h"
#include "cli/messages.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {

std::string QuotedName(std::string_view name) {
  // Parentheses ask for one quote character; braces would pick the initializer list and make two
  // characters, code 1 and the quote.
  std::string quoted(1, '"');
  quoted += PrintableText(name);
  quoted += '"';
  return quoted;
}

// A case that returns has a text of its own; one that breaks ends in the unknown-unit message at
// the bottom. Call this only for a failed reading, since kNone ends there too.
std::string ExpressionErrorText(std::string_view name, const ExpressionReading& reading) {
  switch (reading.error) {
    case ExpressionError::kAmbiguousUnit: {
      // Quotes the culprit the reading reports, where the case-ambiguity and unknown-unit texts
      // quote the whole name.
      const TextField fields[] = {{"{name}", QuotedName(reading.culprit)},
                                  {"{meanings}", std::string(reading.ambiguity)}};
      return Message(MessageId::kNoOneSize, fields);
    }
    case ExpressionError::kCaseAmbiguous:
    case ExpressionError::kExactAmbiguous:
      return CaseAmbiguityText(name, reading.readings);
    case ExpressionError::kUnknownName:
      // The culprit gets this more helpful text only when it can be taken as a known symbol behind
      // a foreign prefix; otherwise the case breaks to the plain unknown-unit message.
      if (const std::optional<ForeignPrefix> foreign = SymbolWithForeignPrefix(reading.culprit)) {
        // The match carries an index, not the symbol itself, so the row is looked up here for both
        // its symbol and its name.
        const UnitSymbol& s = kUnitSymbols[static_cast<std::size_t>(foreign->symbol)];
        const TextField fields[] = {{"{name}", QuotedName(reading.culprit)},
                                    {"{prefix}", std::string(foreign->prefix)},
                                    {"{symbol}", std::string(s.symbol)},
                                    {"{unit}", std::string(s.name)}};
        return Message(MessageId::kForeignPrefix, fields);
      }
      break;
    case ExpressionError::kSyntax:
    case ExpressionError::kNone:
      break;
  }
  const TextField fields[] = {{"{name}", QuotedName(name)}};
  return Message(MessageId::kUnknownUnit, fields);
}

std::string CaseAmbiguityText(std::string_view name, std::span<const std::string> readings) {
  const TextField fields[] = {{"{name}", QuotedName(name)},
                              {"{readings}", JoinedList(readings, MessageId::kListOr)}};
  return Message(MessageId::kCaseAmbiguity, fields);
}

std::string SizeOfCategoryText(std::string_view category) {
  const TextField fields[] = {{"{category}", std::string(category)}};
  return Message(MessageId::kSizeOfCategory, fields);
}

std::string DimensionErrorText(std::string_view name, const Dimension& dimension,
                               std::span<const int> categories) {
  // Copies into strings because JoinedList is handed strings, as in CaseAmbiguityText.
  std::vector<std::string> list;
  for (const int c : categories) list.emplace_back(UnitCatalogue::Category(c).ascii);
  const TextField fields[] = {{"{name}", QuotedName(name)},
                              {"{dimension}", DimensionText(dimension)},
                              {"{categories}", JoinedList(list, MessageId::kListOr)}};
  // Tested before the empty list, so a dimension of mass gets its own text whether or not
  // categories were passed. After it, an empty list means no category has the dimension.
  if (dimension == Dim(0, 1, 0)) return Message(MessageId::kDimensionOfMass, fields);
  if (categories.empty()) return Message(MessageId::kDimensionOfNone, fields);
  return Message(MessageId::kDimensionOfCategories, fields);
}

std::string MixedReferenceText(std::string_view from, std::string_view to,
                               PressureReference from_reference, PressureReference to_reference) {
  // Anything but kGauge is worded as absolute, so both references must be marked before this is
  // called; kNone would read as absolute.
  const auto word = [](PressureReference reference) {
    return std::string(
        Message(reference == PressureReference::kGauge ? MessageId::kGauge : MessageId::kAbsolute));
  };
  const TextField fields[] = {{"{from}", QuotedName(from)},
                              {"{to}", QuotedName(to)},
                              {"{from_reference}", word(from_reference)},
                              {"{to_reference}", word(to_reference)}};
  return Message(MessageId::kMixedReference, fields);
}

std::string TemperatureExpressionText(std::string_view name) {
  const TextField fields[] = {{"{name}", QuotedName(name)}};
  return Message(MessageId::kTemperatureExpression, fields);
}

std::string IsCatalogueUnitText(std::string_view name, std::string_view unit) {
  const TextField fields[] = {{"{name}", QuotedName(name)}, {"{unit}", std::string(unit)}};
  return Message(MessageId::kIsCatalogueUnit, fields);
}

std::string NoListedFactorText(std::span<const std::string_view> outside) {
  std::vector<std::string> names;
  // Each name is quoted before joining, so the quotes stand around the single names and not around
  // the whole list.
  for (const std::string_view name : outside) names.push_back(QuotedName(name));
  const TextField fields[] = {{"{names}", JoinedList(names, MessageId::kListAnd)}};
  // The count picks the wording: bar alone takes the singular message, bar and ksi together the
  // plural one.
  return Message(names.size() > 1 ? MessageId::kNoListedFactorMany : MessageId::kNoListedFactorOne,
                 fields);
}

}  // namespace kanzaro::cli
