// Name lookup over the catalogue and the error texts for names it does not know.
#include "cli/unit_lookup.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "cli/printable_text.h"

namespace kanzaro::cli {
namespace {

bool IsAllDigits(std::string_view name) {
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// `Item` is UnitCategory or UnitName: both have `ascii` and a display text.
template <typename Item, typename DisplayOf>
std::optional<int> FindIn(std::span<const Item> items, std::string_view name,
                          DisplayOf display_of) {
  const int count = static_cast<int>(items.size());
  if (IsAllDigits(name)) {
    int index = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (ec != std::errc() || end != name.data() + name.size() || index >= count) {
      return std::nullopt;
    }
    return index;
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

std::optional<ResolvedUnits> ResolveUnits(std::string_view category, std::string_view from,
                                          std::string_view to, std::string& error) {
  const std::optional<int> category_index = FindCategory(category);
  if (!category_index) {
    error = "error: unknown category \"" + PrintableText(category) + "\"";
    return std::nullopt;
  }
  const UnitCategory& units = UnitCatalogue::Category(*category_index);
  const std::optional<int> source = FindUnit(units, from);
  const std::optional<int> target = source ? FindUnit(units, to) : std::nullopt;
  if (!source || !target) {
    error = "error: unknown unit \"" + PrintableText(source ? to : from) + "\" in " +
            std::string(units.name);
    return std::nullopt;
  }
  // The catalogue holds at most 15 units, so the narrowing is exact.
  return ResolvedUnits{static_cast<std::int16_t>(*category_index),
                       static_cast<std::int16_t>(*source), static_cast<std::int16_t>(*target)};
}

}  // namespace kanzaro::cli
