// Requests remembered by their names, one map per request form.
#include "cli/names/resolution_cache.h"

namespace kanzaro::cli {

// Answers a request from the map when its text was seen before, and otherwise runs the lookup and
// keeps the outcome. Both public methods end here, each with its own map and a lambda that holds
// the separate names, so the resolver runs only on a miss. Failures are kept like successes.
// `error` is written only on failure, while `units` is overwritten either way.
template <typename Lookup>
bool ResolutionCache::ResolveOnce(Map& kept, std::string_view key, ResolvedUnits& units,
                                  std::string& error, Lookup lookup) {
  constexpr std::size_t kKept = 4096;
  if (const auto found = kept.find(key); found != kept.end()) {
    units = found->second.units;
    if (!found->second.resolved) error = found->second.error;
    return found->second.resolved;
  }
  Remembered entry;
  entry.resolved = lookup(entry.units, entry.error);
  // Clearing comes before the insertion, so a full map restarts with just the new entry and never
  // holds more than kKept.
  if (kept.size() >= kKept) kept.clear();
  units = entry.units;
  if (!entry.resolved) error = entry.error;
  const bool resolved = entry.resolved;
  kept.emplace(std::string(key), std::move(entry));
  return resolved;
}

bool ResolutionCache::Resolve(std::string_view names, std::string_view category,
                              std::string_view from, std::string_view to, ResolvedUnits& units,
                              std::string& error) {
  return ResolveOnce(named_, names, units, error, [&](ResolvedUnits& u, std::string& e) {
    return ResolveUnitsInto(category, from, to, u, e);
  });
}

bool ResolutionCache::ResolveInferred(std::string_view names, std::string_view from,
                                      std::string_view to, ResolvedUnits& units,
                                      std::string& error) {
  return ResolveOnce(inferred_, names, units, error, [&](ResolvedUnits& u, std::string& e) {
    return ResolveInferredUnits(from, to, u, e);
  });
}

}  // namespace kanzaro::cli
