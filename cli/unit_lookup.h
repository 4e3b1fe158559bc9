// Finding a category or a unit by the name a user gives: an index, the display
// text or the ASCII spelling.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/catalogue.h"

namespace kanzaro::cli {

// A name that is all digits is a 0-based index (nullopt when out of range);
// otherwise the exact display text matches first, then the exact ASCII spelling.
std::optional<int> FindCategory(std::string_view name);
std::optional<int> FindUnit(const UnitCategory& category, std::string_view name);

// Indices ready for a ConversionRequest, all within the catalogue.
struct ResolvedUnits {
  std::int16_t category = 0;
  std::int16_t source = 0;
  std::int16_t target = 0;
};

// Looks up all three names; on failure returns nullopt and sets `error` to a
// line beginning "error:" that names the culprit.
std::optional<ResolvedUnits> ResolveUnits(std::string_view category, std::string_view from,
                                          std::string_view to, std::string& error);
// The same into `units`, returning whether all three were found: for a loop
// over many lines, where the optional's round trip through memory costs a
// stall on each.
bool ResolveUnits(std::string_view category, std::string_view from, std::string_view to,
                  ResolvedUnits& units, std::string& error);

}  // namespace kanzaro::cli
