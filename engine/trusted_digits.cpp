// Trusted digits from the listed and the exact factor of a pair.
#include "engine/trusted_digits.h"

#include <cstddef>
#include <string>

#include "engine/catalogue.h"
#include "engine/factor_table.h"
#include "engine/number_format.h"
#include "engine/unit_definitions.h"

namespace kanzaro {

int TrustedDigits(int category, int from, int to, FactorSource factors) {
  if (category == UnitCatalogue::kTemperature || factors == FactorSource::kExact) {
    return kDefaultSignificantDigits;
  }
  const double listed = FactorTableOf(category).Row(from)[static_cast<std::size_t>(to)];
  if (listed == ExactFactor(category, from, to)) return kDefaultSignificantDigits;
  // The table's own digits against the exact ratio's, cut beyond what is compared.
  std::string exact = ExactRatioDigits(category, from, to, kDefaultSignificantDigits + 2);
  if (exact.ends_with("...")) exact.resize(exact.size() - 3);
  return AgreeingDigits(ShortestText(listed), exact, kDefaultSignificantDigits);
}

}  // namespace kanzaro
