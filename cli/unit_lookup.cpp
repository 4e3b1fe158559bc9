// Name lookup over the catalogue and the error texts for names it does not know.
#include "cli/unit_lookup.h"

#include <cstddef>
#include <span>

#include "cli/printable_text.h"

namespace kanzaro::cli {
namespace {

// The number an all-digit name spells, saturated well above any index; nullopt
// for a name with any other character. One pass: batch lines look names up
// one by one.
std::optional<std::size_t> DigitsValue(std::string_view name) {
  if (name.empty()) return std::nullopt;
  constexpr std::size_t kSaturated = 1000;
  std::size_t value = 0;
  for (const char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    if (value < kSaturated) value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  return value;
}

// `Item` is UnitCategory or UnitName: both have `ascii` and a display text.
template <typename Item, typename DisplayOf>
std::optional<int> FindIn(std::span<const Item> items, std::string_view name,
                          DisplayOf display_of) {
  const int count = static_cast<int>(items.size());
  if (const std::optional<std::size_t> index = DigitsValue(name)) {
    if (*index >= items.size()) return std::nullopt;
    return static_cast<int>(*index);
  }
  for (int i = 0; i < count; ++i) {
    if (display_of(items[i]) == name) return i;
  }
  for (int i = 0; i < count; ++i) {
    if (items[i].ascii == name) return i;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> FindCategory(std::string_view name) {
  return FindIn(UnitCatalogue::Categories(), name,
                [](const UnitCategory& category) { return category.name; });
}

std::optional<int> FindUnit(const UnitCategory& category, std::string_view name) {
  return FindIn(category.units, name, [](const UnitName& unit) { return unit.text; });
}

bool ResolveUnits(std::string_view category, std::string_view from, std::string_view to,
                  ResolvedUnits& units, std::string& error) {
  const std::optional<int> category_index = FindCategory(category);
  if (!category_index) {
    error = "error: unknown category \"" + PrintableText(category) + "\"";
    return false;
  }
  const UnitCategory& unit_names = UnitCatalogue::Category(*category_index);
  const std::optional<int> source = FindUnit(unit_names, from);
  const std::optional<int> target = source ? FindUnit(unit_names, to) : std::nullopt;
  if (!source || !target) {
    error = "error: unknown unit \"" + PrintableText(source ? to : from) + "\" in " +
            std::string(unit_names.name);
    return false;
  }
  // The catalogue holds at most 15 units, so the narrowing is exact.
  units = {static_cast<std::int16_t>(*category_index), static_cast<std::int16_t>(*source),
           static_cast<std::int16_t>(*target)};
  return true;
}

std::optional<ResolvedUnits> ResolveUnits(std::string_view category, std::string_view from,
                                          std::string_view to, std::string& error) {
  ResolvedUnits units;
  if (!ResolveUnits(category, from, to, units, error)) return std::nullopt;
  return units;
}

}  // namespace kanzaro::cli
