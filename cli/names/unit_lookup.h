// Finding a category or a unit by the name a user gives: an index, the display
// text, the ASCII spelling or an alias, forgiving look-alike characters and,
// where that is unambiguous, case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/catalogue.h"

namespace kanzaro::cli {

// A name that is all digits is a 0-based index (nullopt when out of range).
// Otherwise, in this order: the exact display text, the exact ASCII spelling,
// an exact alias; then the same after NormalizeName; then, for a unit, what
// the name means (cli/names/unit_meaning.h: an expression, a word, another case),
// when that is exactly a unit of the category; for a category, ignoring case
// (TypedNameMatches), when that leaves one candidate.
std::optional<int> FindCategory(std::string_view name);
// `category` is one of UnitCatalogue::Categories().
std::optional<int> FindUnit(const UnitCategory& category, std::string_view name);
// FindUnit by the catalogue's spellings alone (index, display text, ASCII,
// alias, normalised), without reading a meaning.
std::optional<int> FindSpelledUnit(const UnitCategory& category, std::string_view name);
// The categories with a unit of this name, or whose size the name is, in
// catalogue order; none for an index.
std::vector<int> CategoriesWithUnit(std::string_view name);

// FindCategory, or false with `error` set as ResolveUnitsInto sets it.
bool ResolveCategory(std::string_view name, int& category, std::string& error);

// Indices ready for a ConversionRequest, all within the catalogue.
struct ResolvedUnits {
  std::int16_t category = 0;
  std::int16_t source = 0;  // -1 when FROM is no catalogue unit
  std::int16_t target = 0;  // -1 when TO is no catalogue unit
  // 1 when FROM and TO were marked gauge (MPaG), 2 when absolute (kPa(abs)),
  // 0 when neither; they convert by the same factors either way.
  std::uint8_t reference = 0;
  // Set when FROM or TO is no catalogue unit: there is no listed factor, and
  // the value is multiplied by `definition_factor`, the ratio of the two exact
  // definitions. A flag of its own, which the listed path tests in one byte;
  // both fit beside the indices, so that the whole stays 16 bytes.
  bool by_definition = false;
  double definition_factor = 0.0;

  bool ByDefinition() const { return by_definition; }
};

// Looks up all three names into `units`, returning whether all three were
// found; on failure sets `error` to a line beginning "error:" that names the
// culprit and, where one is near, the names it may have meant. For a loop over
// many lines: an optional's round trip through memory costs a stall on each.
bool ResolveUnitsInto(std::string_view category, std::string_view from, std::string_view to,
                      ResolvedUnits& units, std::string& error);
// ResolveUnitsInto as an optional, nullopt on failure.
std::optional<ResolvedUnits> ResolveUnits(std::string_view category, std::string_view from,
                                          std::string_view to, std::string& error);

// FROM TO without a category: inferred from FROM, which must name a unit (or
// a size) of exactly one category; TO must be of the same one.
bool ResolveInferredUnits(std::string_view from, std::string_view to, ResolvedUnits& units,
                          std::string& error);

enum class OperandsStatus {
  kResolved,
  kUnknown,  // a name is unknown, or FROM and TO are of different categories
  kTooFew,   // CATEGORY was given but not both FROM and TO
};

// The operands [CATEGORY] FROM TO ...: CATEGORY may be left out when FROM
// names a unit of exactly one category (an index always needs it). A first
// operand that is both a category and a unit (時間) is read by the others:
// 時間 min 2 is 2 hours in minutes, 時間 s min 60 the category form.
// `names_used` is then 2, else 3; the operands after them are the VALUEs.
OperandsStatus ResolveOperands(std::span<const std::string_view> operands, ResolvedUnits& units,
                               std::size_t& names_used, std::string& error);

}  // namespace kanzaro::cli
