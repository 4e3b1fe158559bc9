// The explanation of a conversion by definitions.
#include "cli/modes/definition_explanation.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cli/messages.h"
#include "cli/names/unit_meaning.h"
#include "cli/names/unit_messages.h"
#include "cli/output/table_output.h"
#include "engine/catalogue.h"
#include "engine/number_format.h"

namespace kanzaro::cli {
namespace {

// Explains a conversion that rests on unit definitions instead of a listed factor. Both names are
// read again into exact quantities, from which come the ratio, the two size lines and the symbol
// definitions. All results are first gathered as text in the order of kFields; plain output then
// picks its lines from that array by position, while the other formats write it as one record.
// This constant is the digit count SizeLine passes on for the size of a unit.
constexpr int kShownDigits = 21;

constexpr std::array<std::string_view, 9> kFields = {
    "category",        "from",          "to",     "basis", "factor", "exact_ratio",
    "from_definition", "to_definition", "symbols"};

// "1 bar = 100000 Pa"
std::string SizeLine(std::string_view name, const UnitNameMeaning& meaning) {
  const UnitCategory& category = UnitCatalogue::Category(meaning.category);
  return "1 " + std::string(name) + " = " + ExpansionOf(meaning.meaning.value, kShownDigits) + " " +
         std::string(category.si_unit);
}

}  // namespace

void WriteDefinitionExplanation(const ResolvedUnits& units, std::string_view from,
                                std::string_view to, std::ostream& out, OutputFormat format) {
  // Both results are dereferenced without a test, which relies on the precondition that these
  // names already resolved to `units`.
  const auto source = MeaningOfUnitName(from);
  const auto target = MeaningOfUnitName(to);
  const ExactQuantity& a = source->meaning.value;
  const ExactQuantity& b = target->meaning.value;
  // Dividing a by b multiplies crosswise and subtracts the powers of pi. With a = 3/2 and b = 5/4
  // the parts are 12 and 10; a pi in both sizes cancels to power 0.
  const std::string ratio = RatioText(
      {a.numerator * b.denominator, a.denominator * b.numerator, a.pi_power - b.pi_power});
  std::vector<std::string> symbols = FactorDefinitions(source->meaning);
  for (std::string& line : FactorDefinitions(target->meaning)) {
    // A symbol used on both sides is listed once, at its place among the source's symbols.
    if (std::find(symbols.begin(), symbols.end(), line) == symbols.end()) symbols.push_back(line);
  }
  // Records need the definitions in a single field, so they are joined with "; ", and the field is
  // empty when there are none. Plain output uses the separate lines.
  std::string symbol_text;
  for (const std::string& line : symbols) {
    if (!symbol_text.empty()) symbol_text += "; ";
    symbol_text += line;
  }
  // The order must follow kFields, and the plain branch reads positions 4 to 7 directly, so moving
  // an entry means changing both.
  const std::array<std::string, kFields.size()> values = {
      std::string(UnitCatalogue::Category(units.category).ascii),
      std::string(from),
      std::string(to),
      std::string(kDefinitionBasis),
      ShortestText(units.definition_factor),
      ratio,
      SizeLine(from, *source),
      SizeLine(to, *target),
      symbol_text};
  if (format == OutputFormat::kPlain) {
    std::vector<std::string_view> outside;
    // A negative index marks a side that is no catalogue unit; one or both names may end up in the
    // message.
    if (units.source < 0) outside.push_back(from);
    if (units.target < 0) outside.push_back(to);
    out << NoListedFactorText(outside) << '\n'
        << Message(MessageId::kExplainDefinitionFactor) << values[4] << '\n'
        << Message(MessageId::kExplainExactRatio) << values[5] << '\n'
        << Message(MessageId::kExplainTrustedDigits) << kDefaultSignificantDigits << '\n'
        << values[6] << '\n'
        << values[7] << '\n';
    for (const std::string& line : symbols) out << "  " << line << '\n';
    return;
  }
  // The views point into `values`, which outlives the call to Row.
  std::array<std::string_view, kFields.size()> views;
  for (std::size_t i = 0; i < values.size(); ++i) views[i] = values[i];
  TableOutput(format, kFields, out).Row(views);
}

}  // namespace kanzaro::cli
