// Formatting of the catalogue for --list.
#include "cli/catalogue_listing.h"

#include <iomanip>

#include "engine/catalogue.h"

namespace kanzaro::cli {

void WriteCategory(int index, std::ostream& out) {
  const UnitCategory& category = UnitCatalogue::Category(index);
  out << std::setw(2) << index << "  " << std::left << std::setw(20) << category.ascii << std::right
      << "  " << category.name << '\n';
  for (std::size_t u = 0; u < category.units.size(); ++u) {
    const UnitName& unit = category.units[u];
    out << "    " << std::setw(2) << u << "  " << std::left << std::setw(10) << unit.ascii
        << std::right << "  " << unit.text;
    const char* separator = "  (also ";
    for (const std::string_view alias : unit.aliases) {
      if (alias.empty()) continue;
      out << separator << alias;
      separator = ", ";
    }
    out << (*separator == ',' ? ")\n" : "\n");
  }
}

void WriteCatalogue(std::ostream& out) {
  for (int c = 0; c < UnitCatalogue::kCategoryCount; ++c) WriteCategory(c, out);
}

}  // namespace kanzaro::cli
