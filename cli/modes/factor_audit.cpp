// The factor audit: listed against exact factors, written as text.
#include "cli/modes/factor_audit.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "cli/messages.h"
#include "cli/output/table_output.h"
#include "engine/catalogue.h"
#include "engine/factor_table.h"
#include "engine/number_format.h"
#include "engine/temperature_steps.h"
#include "engine/trusted_digits.h"
#include "engine/unit_definitions.h"

namespace kanzaro::cli {
namespace {

// Compares listed conversion factors with the exact ones, for all pairs of units or for a single
// pair. WriteAudit walks the factor categories and writes a row per ordered pair. WriteExplanation
// gathers more detail about one pair, and hands temperature to WriteFormulaExplanation because its
// conversion is described by steps instead of a factor. Both factor paths take listed values from
// this lookup, which reads the row of the source unit at the column of the target, and both
// express the gap through DeviationText.
double ListedFactor(int category, int from, int to) {
  return FactorTableOf(category).Row(from)[static_cast<std::size_t>(to)];
}

// The index is used unchecked, so `unit` must be a catalogue index and not the negative mark of a
// unit outside it.
std::string_view AsciiOf(int category, int unit) {
  return UnitCatalogue::Category(category).units[static_cast<std::size_t>(unit)].ascii;
}

// Names the columns in the order in which WriteAudit fills its rows.
constexpr std::array<std::string_view, 6> kAuditFields = {"category", "from",  "to",
                                                          "listed",   "exact", "deviation"};

// WriteExplanation fills its values in this order, and the plain output depends on it too: the
// seven labelled fields must stay together, with the two definitions last.
constexpr std::array<std::string_view, 12> kExplainFields = {
    "category", "from",        "to",        "listed",         "mirror",          "product",
    "exact",    "exact_ratio", "deviation", "trusted_digits", "from_definition", "to_definition"};
// The plain labels of the fields from "listed" to "trusted_digits".
constexpr std::array<MessageId, 7> kExplainLabels = {MessageId::kExplainListedFactor,
                                                     MessageId::kExplainMirrorFactor,
                                                     MessageId::kExplainProduct,
                                                     MessageId::kExplainExactFactor,
                                                     MessageId::kExplainListedExactRatio,
                                                     MessageId::kExplainDeviation,
                                                     MessageId::kExplainListedTrustedDigits};
// Position of "listed" in kExplainFields. Label i belongs to value 3 + i, so the seven labels
// cover positions 3 to 9; inserting a field before "listed" means raising this number.
constexpr std::size_t kFirstLabelled = 3;

constexpr std::array<std::string_view, 5> kFormulaFields = {"category", "from", "to", "steps",
                                                            "trusted_digits"};

// Plain output leaves out the category and unit names, which appear only in the record formats.
void WriteFormulaExplanation(const ResolvedUnits& units, std::ostream& out, OutputFormat format) {
  const std::string steps = TemperatureStepsText(units.source, units.target);
  const std::string digits = std::to_string(
      TrustedDigits(units.category, units.source, units.target, FactorSource::kListed));
  if (format == OutputFormat::kPlain) {
    out << Message(MessageId::kExplainFormulaSteps) << steps << '\n'
        << Message(MessageId::kExplainFormulaTrustedDigits) << digits << '\n';
    return;
  }
  const std::array<std::string_view, kFormulaFields.size()> values = {
      UnitCatalogue::Category(units.category).ascii, AsciiOf(units.category, units.source),
      AsciiOf(units.category, units.target), steps, digits};
  TableOutput(format, kFormulaFields, out).Row(values);
}

}  // namespace

std::string DeviationText(double listed, double exact) {
  const double deviation = (listed - exact) / exact;
  // ExponentText already gives a negative number its minus sign, so only the plus has to be added.
  // Listed 1.001 against exact 1 gives "+1.000e-03", and 0.9995 gives "-5.000e-04"; equal factors
  // count as not negative and get a plus.
  const std::string digits = ExponentText(deviation, 3);
  return deviation < 0 ? digits : "+" + digits;
}

void WriteAudit(std::ostream& out, OutputFormat format) {
  // No branch for plain here, unlike in WriteExplanation: the table receives every format, plain
  // included.
  TableOutput table(format, kAuditFields, out);
  const auto categories = UnitCatalogue::Categories();
  for (int c = 0; c < kFactorCategoryCount; ++c) {
    const UnitCategory& category = categories[static_cast<std::size_t>(c)];
    for (int from = 0; from < category.UnitCount(); ++from) {
      // Starts at 0 rather than after `from`, so both directions and each unit against itself are
      // covered: a category of 3 units gives 9 rows.
      for (int to = 0; to < category.UnitCount(); ++to) {
        const double listed = ListedFactor(c, from, to);
        const double exact = ExactFactor(c, from, to);
        const std::string listed_text = ShortestText(listed);
        const std::string exact_text = ShortestText(exact);
        const std::string deviation = DeviationText(listed, exact);
        const std::array<std::string_view, kAuditFields.size()> values = {
            category.ascii, AsciiOf(c, from), AsciiOf(c, to), listed_text, exact_text, deviation};
        table.Row(values);
      }
    }
  }
}

void WriteExplanation(const ResolvedUnits& units, std::ostream& out, OutputFormat format) {
  // Must come before the factor lookups, since the audit's factor tables are not used for
  // temperature.
  if (units.category == UnitCatalogue::kTemperature) {
    WriteFormulaExplanation(units, out, format);
    return;
  }
  const int c = units.category;
  const double listed = ListedFactor(c, units.source, units.target);
  // The same table read in the opposite direction. Exact factors would multiply to 1, so the
  // product shows how well the two listed entries agree with each other, apart from rounding.
  const double mirror = ListedFactor(c, units.target, units.source);
  const double exact = ExactFactor(c, units.source, units.target);
  // Owns the text of every field, since several come from temporaries; the record branch takes
  // views of these strings.
  const std::array<std::string, kExplainFields.size()> values = {
      std::string(UnitCatalogue::Category(c).ascii),
      std::string(AsciiOf(c, units.source)),
      std::string(AsciiOf(c, units.target)),
      ShortestText(listed),
      ShortestText(mirror),
      ShortestText(listed * mirror),
      ShortestText(exact),
      ExactRatioText(c, units.source, units.target),
      DeviationText(listed, exact),
      std::to_string(TrustedDigits(c, units.source, units.target, FactorSource::kListed)),
      DefinitionText(c, units.source),
      DefinitionText(c, units.target)};
  if (format == OutputFormat::kPlain) {
    for (std::size_t i = 0; i < kExplainLabels.size(); ++i) {
      out << Message(kExplainLabels[i]) << values[kFirstLabelled + i] << '\n';
    }
    // Positions 10 and 11, the two definitions, carry no label because they follow the labelled
    // run.
    out << values[values.size() - 2] << '\n' << values.back() << '\n';
    return;
  }
  // Filling the array inside a lambda called at once lets `views` be const; `values` is captured
  // by reference, so the views refer to the strings above and not to copies.
  const std::array<std::string_view, kExplainFields.size()> views = [&values] {
    std::array<std::string_view, kExplainFields.size()> v;
    for (std::size_t i = 0; i < values.size(); ++i) v[i] = values[i];
    return v;
  }();
  TableOutput(format, kExplainFields, out).Row(views);
}

}  // namespace kanzaro::cli
