// Exact factors and definition texts, derived from each category's definitions.
#include "engine/unit_definitions.h"

#include "engine/catalogue.h"

namespace kanzaro {

double ExactFactor(int category, int from, int to) {
  return ExactFactorTableOf(category).Row(from)[static_cast<std::size_t>(to)];
}

const FactorTable& ExactFactorTableOf(int category) {
  // Placeholder until the definitions land: the listed table.
  return FactorTableOf(category);
}

std::string DefinitionText(int category, int unit) {
  const UnitName& name = UnitCatalogue::Category(category).units[static_cast<std::size_t>(unit)];
  return "1 " + std::string(name.text);
}

}  // namespace kanzaro
