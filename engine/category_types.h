// The pieces each file under engine/categories/ fills in: unit names, the
// listed factor table, and each unit's exact definition.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/exact_value.h"

namespace kanzaro {

// One unit as the lists show it (UTF-8), as scripts may spell it (ASCII) and
// as engineers write it elsewhere (aliases).
// Characters that look alike but are not: the category names use U+30FB "・",
// the moment and viscosity units use U+FF65 "･" as the multiplication sign,
// and the temperature units start with U+FF9F "ﾟ" as the degree sign.
struct UnitName {
  // Room for the other spellings of one unit; unused entries are empty.
  static constexpr std::size_t kMaxAliases = 4;

  std::string_view text;
  std::string_view ascii;
  // Other spellings engineers type for exactly this unit (the same
  // definition, never a near one: no Torr for mmHg, no tonf for tf), for the
  // command line; the window shows `text` only.
  std::array<std::string_view, kMaxAliases> aliases{};
};

// Entry j of the row of source unit i converts a value in unit i to unit j:
// value_in_j = value_in_i * row[j].
using FactorRow = std::span<const double>;

// A square table of factors, row = source unit, entry = target unit. Each row
// is reached through its own array, never by stepping past the end of the row
// before it.
class FactorTable {
 public:
  // Units in the largest category; defined with the category list, from which it derives.
  static const std::size_t kMaxUnits;

  constexpr FactorTable() = default;  // no rows: a category converted by formulas
  constexpr explicit FactorTable(std::span<const FactorRow> rows) : rows_(rows) {}

  constexpr int Size() const { return static_cast<int>(rows_.size()); }
  // Precondition: 0 <= source < Size().
  constexpr FactorRow Row(int source) const { return rows_[static_cast<std::size_t>(source)]; }

 private:
  std::span<const FactorRow> rows_;
};

// One view per row of a table written as a constant square array.
template <std::size_t N>
constexpr std::array<FactorRow, N> FactorRowsOf(const double (&entries)[N][N]) {
  std::array<FactorRow, N> rows{};
  for (std::size_t i = 0; i < N; ++i) rows[i] = FactorRow(entries[i], N);
  return rows;
}

// How a unit is defined, and its exact value in the SI unit of its category.
struct UnitDefinition {
  // The definition in words when it goes through another unit ("231 in3");
  // empty when the value in the SI unit says it all (prefixes and powers).
  std::string_view defined_as;
  ExactValue value;
};

// Everything about one category; the category list holds one per category.
struct CategoryData {
  std::string_view name;   // display name, UTF-8
  std::string_view ascii;  // ASCII spelling for scripts, e.g. "length"
  std::span<const UnitName> units;
  FactorTable factors;       // no rows: converted by formulas
  std::string_view si_unit;  // the unit the definitions are given in, e.g. "m3"
  std::span<const UnitDefinition> definitions;

  constexpr int UnitCount() const { return static_cast<int>(units.size()); }
  constexpr bool HasFactorTable() const { return factors.Size() > 0; }
};

// A category converted by its factor table; the one N keeps names, definitions
// and table the same size.
template <std::size_t N>
constexpr CategoryData FactorCategory(std::string_view name, std::string_view ascii,
                                      const UnitName (&units)[N], std::string_view si_unit,
                                      const UnitDefinition (&definitions)[N],
                                      const std::array<FactorRow, N>& rows) {
  return {name, ascii, units, FactorTable(rows), si_unit, definitions};
}

// A category converted by formulas: names only.
template <std::size_t N>
constexpr CategoryData FormulaCategory(std::string_view name, std::string_view ascii,
                                       const UnitName (&units)[N]) {
  return {name, ascii, units, FactorTable(), {}, {}};
}

}  // namespace kanzaro
