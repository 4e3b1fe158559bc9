// The factor audit: listed against exact factors, written as text.
#include "cli/factor_audit.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "engine/catalogue.h"
#include "engine/factor_table.h"
#include "engine/unit_definitions.h"

namespace kanzaro::cli {
namespace {

// Sets the factor each table lists beside the one computed by ExactFactor, and writes both with
// their relative deviation. WriteAudit walks whole categories and WriteExplanation takes a single
// pair, but both fetch through ListedFactor and Exact and format through the same three text
// functions, so a pair reads alike in either output. Those functions share DoubleText, where the
// extra arguments choose the std::to_chars form: with none, it gives the shortest text that reads
// back.
template <typename... Format>
std::string DoubleText(double value, Format... format) {
  std::array<char, 64> buffer;
  const auto [end, ec] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
  if (ec != std::errc()) return {};  // not reached: the buffer holds any double
  return std::string(buffer.data(), end);
}

double ListedFactor(const ResolvedUnits& units) {
  // The row is the source and the column the target; swapping them would look up the opposite
  // conversion.
  return FactorTableOf(units.category).Row(units.source)[static_cast<std::size_t>(units.target)];
}

double Exact(const ResolvedUnits& units) {
  return ExactFactor(units.category, units.source, units.target);
}

}  // namespace

std::string ListedFactorText(double factor) { return DoubleText(factor); }

std::string ExactFactorText(double factor) {
  return DoubleText(factor, std::chars_format::general, 17);
}

std::string DeviationText(double listed, double exact) {
  // Relative to the exact factor, which must not be zero: 1.001 listed against 1 gives
  // "+1.000e-03".
  const double deviation = (listed - exact) / exact;
  const std::string digits = DoubleText(deviation, std::chars_format::scientific, 3);
  // std::to_chars writes a minus but never a plus, so the plus is added here, for zero too:
  // "+0.000e+00".
  return deviation < 0 ? digits : "+" + digits;
}

void WriteAudit(std::ostream& out) {
  out << "category\tfrom\tto\tlisted\texact\tdeviation\n";
  const auto categories = UnitCatalogue::Categories();
  for (int c = 0; c < kFactorCategoryCount; ++c) {
    const UnitCategory& category = categories[static_cast<std::size_t>(c)];
    for (int from = 0; from < category.UnitCount(); ++from) {
      // Starts at 0, so both directions and each unit against itself are listed: three units give
      // nine lines.
      for (int to = 0; to < category.UnitCount(); ++to) {
        const ResolvedUnits units{static_cast<std::int16_t>(c), static_cast<std::int16_t>(from),
                                  static_cast<std::int16_t>(to)};
        const double listed = ListedFactor(units);
        const double exact = Exact(units);
        out << category.ascii << '\t' << category.units[static_cast<std::size_t>(from)].ascii
            << '\t' << category.units[static_cast<std::size_t>(to)].ascii << '\t'
            << ListedFactorText(listed) << '\t' << ExactFactorText(exact) << '\t'
            << DeviationText(listed, exact) << '\n';
      }
    }
  }
}

void WriteExplanation(const ResolvedUnits& units, std::ostream& out) {
  const double listed = ListedFactor(units);
  const double exact = Exact(units);
  out << "listed factor  " << ListedFactorText(listed) << '\n'
      << "exact factor   " << ExactFactorText(exact) << '\n'
      << "deviation      " << DeviationText(listed, exact) << '\n'
      << DefinitionText(units.category, units.source) << '\n'
      << DefinitionText(units.category, units.target) << '\n';
}

}  // namespace kanzaro::cli
