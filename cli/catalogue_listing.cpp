// Formatting of the catalogue for --list.
#include "cli/catalogue_listing.h"

#include <iomanip>

#include "engine/catalogue.h"

namespace kanzaro::cli {

void WriteCatalogue(std::ostream& out) {
  const auto categories = UnitCatalogue::Categories();
  for (std::size_t c = 0; c < categories.size(); ++c) {
    const UnitCategory& category = categories[c];
    out << std::setw(2) << c << "  " << std::left << std::setw(20) << category.ascii << std::right
        << "  " << category.name << '\n';
    for (std::size_t u = 0; u < category.units.size(); ++u) {
      const UnitName& unit = category.units[u];
      out << "    " << std::setw(2) << u << "  " << std::left << std::setw(10) << unit.ascii
          << std::right << "  " << unit.text << '\n';
    }
  }
}

}  // namespace kanzaro::cli
