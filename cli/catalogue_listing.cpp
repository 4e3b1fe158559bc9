// Formatting of the catalogue for --list.
#include "cli/catalogue_listing.h"

#include <array>
#include <iomanip>
#include <string>

#include "cli/table_output.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {

namespace {

// Any format but kPlain becomes one flat record per unit; kPlain becomes an indented listing under
// category headings. These column names must stay in the order in which WriteCatalogueRecords
// fills its values.
constexpr std::array<std::string_view, 6> kListFields = {
    "category_index", "category", "category_name", "unit_index", "unit", "unit_name"};

// A category without units yields no record here, though the plain listing still prints its
// heading.
void WriteCatalogueRecords(std::ostream& out, OutputFormat format) {
  TableOutput table(format, kListFields, out);
  const auto categories = UnitCatalogue::Categories();
  for (std::size_t c = 0; c < categories.size(); ++c) {
    const std::string category_index = std::to_string(c);
    for (std::size_t u = 0; u < categories[c].units.size(); ++u) {
      const UnitName& unit = categories[c].units[u];
      const std::string unit_index = std::to_string(u);
      // The views borrow from the two index strings, which therefore need to be named locals. A
      // value too many fails to compile, but one too few leaves the last column empty.
      const std::array<std::string_view, kListFields.size()> values = {
          category_index, categories[c].ascii, categories[c].name,
          unit_index,     unit.ascii,          unit.text};
      table.Row(values);
    }
  }
}

}  // namespace

void WriteCatalogue(std::ostream& out, OutputFormat format) {
  if (format != OutputFormat::kPlain) {
    WriteCatalogueRecords(out, format);
    return;
  }
  const auto categories = UnitCatalogue::Categories();
  for (std::size_t c = 0; c < categories.size(); ++c) {
    const UnitCategory& category = categories[c];
    // setw lasts for one item but std::left persists, so std::right is restored to keep the next
    // index right-aligned: 7 prints as " 7".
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
