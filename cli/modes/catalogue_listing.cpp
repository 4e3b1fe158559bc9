// Formatting of the catalogue for --list.
#include "cli/modes/catalogue_listing.h"

#include <array>
#include <iomanip>
#include <string>

#include "cli/output/table_output.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {
namespace {

// Writes the unit catalogue either as indented text or as records, for one category or for all.
// The public functions choose by format: plain goes straight to the stream through
// WritePlainCategory, the other formats pass through a TableOutput that WriteCategoryRecords fills
// row by row. These field names fix the column order, so the values in WriteCategoryRecords must
// keep the same order.
constexpr std::array<std::string_view, 6> kListFields = {
    "category_index", "category", "category_name", "unit_index", "unit", "unit_name"};

void WriteCategoryRecords(int index, TableOutput& table) {
  const UnitCategory& category = UnitCatalogue::Category(index);
  // Kept in a named string because the row holds only views, which must stay valid until Row is
  // called.
  const std::string category_index = std::to_string(index);
  for (std::size_t u = 0; u < category.units.size(); ++u) {
    const UnitName& unit = category.units[u];
    const std::string unit_index = std::to_string(u);
    const std::array<std::string_view, kListFields.size()> values = {
        category_index, category.ascii, category.name, unit_index, unit.ascii, unit.text};
    table.Row(values);
  }
}

void WritePlainCategory(int index, std::ostream& out) {
  const UnitCategory& category = UnitCatalogue::Category(index);
  // The width applies to the next item only, but std::left stays in force, so std::right is
  // restored for the index of the following line.
  out << std::setw(2) << index << "  " << std::left << std::setw(20) << category.ascii << std::right
      << "  " << category.name << '\n';
  for (std::size_t u = 0; u < category.units.size(); ++u) {
    const UnitName& unit = category.units[u];
    out << "    " << std::setw(2) << u << "  " << std::left << std::setw(10) << unit.ascii
        << std::right << "  " << unit.text;
    // The separator also records whether a parenthesis was opened. It becomes ", " after the first
    // non-empty alias, so the test below closes the parenthesis only then; a unit with no such
    // alias gets a bare newline.
    const char* separator = "  (also ";
    for (const std::string_view alias : unit.aliases) {
      if (alias.empty()) continue;
      out << separator << alias;
      separator = ", ";
    }
    out << (*separator == ',' ? ")\n" : "\n");
  }
}

}  // namespace

void WriteCategory(int index, std::ostream& out, OutputFormat format) {
  if (format == OutputFormat::kPlain) {
    WritePlainCategory(index, out);
    return;
  }
  TableOutput table(format, kListFields, out);
  WriteCategoryRecords(index, table);
}

void WriteCatalogue(std::ostream& out, OutputFormat format) {
  if (format == OutputFormat::kPlain) {
    for (int c = 0; c < UnitCatalogue::kCategoryCount; ++c) WritePlainCategory(c, out);
    return;
  }
  // One table serves all categories; calling WriteCategory in the loop would start a new table for
  // each.
  TableOutput table(format, kListFields, out);
  for (int c = 0; c < UnitCatalogue::kCategoryCount; ++c) WriteCategoryRecords(c, table);
}

}  // namespace kanzaro::cli
