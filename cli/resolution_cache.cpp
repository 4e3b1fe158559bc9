// One map from the request's names to what they resolved to, per thread.
#include "cli/resolution_cache.h"

#include <unordered_map>

namespace kanzaro::cli {
namespace {

// Remembers how names resolved, so that requests repeating the same names skip the lookup. Both
// public functions pass ResolveOnce a form character, the names and a lambda that does the real
// work; a miss runs the lambda and stores its units, error and outcome, failures included, and a
// hit copies them back. The storage is thread-local and needs no lock. Entries are not refreshed,
// so a lookup must depend on the names alone.
struct Remembered {
  bool resolved = false;
  ResolvedUnits units;
  std::string error;
};

// Each lambda type makes its own instantiation with its own key and map, so the limit kKept holds
// for each form and thread separately.
template <typename Resolve>
bool ResolveOnce(char form, std::string_view a, std::string_view b, std::string_view c,
                 ResolvedUnits& units, std::string& error, Resolve resolve) {
  constexpr std::size_t kKept = 4096;
  thread_local std::string key;
  thread_local std::unordered_map<std::string, Remembered> kept;
  // The form first, so that the two forms' keys never meet; TAB never occurs
  // within a field.
  key.assign(1, form).append(a).append(1, '\t').append(b).append(1, '\t').append(c);
  if (const auto found = kept.find(key); found != kept.end()) {
    units = found->second.units;
    if (!found->second.resolved) error = found->second.error;
    return found->second.resolved;
  }
  Remembered entry;
  entry.resolved = resolve(entry.units, entry.error);
  // Dropping everything at the limit bounds the memory; names still in use are simply resolved
  // again.
  if (kept.size() >= kKept) kept.clear();
  units = entry.units;
  if (!entry.resolved) error = entry.error;
  // Read before entry is moved into the map.
  const bool resolved = entry.resolved;
  kept.emplace(key, std::move(entry));
  return resolved;
}

}  // namespace

bool ResolveUnitsRemembered(std::string_view category, std::string_view from, std::string_view to,
                            ResolvedUnits& units, std::string& error) {
  return ResolveOnce('4', category, from, to, units, error,
                     [&](ResolvedUnits& u, std::string& e) {
                       return ResolveUnitsInto(category, from, to, u, e);
                     });
}

bool ResolveInferredUnitsRemembered(std::string_view from, std::string_view to,
                                    ResolvedUnits& units, std::string& error) {
  return ResolveOnce('3', {}, from, to, units, error, [&](ResolvedUnits& u, std::string& e) {
    return ResolveInferredUnits(from, to, u, e);
  });
}

}  // namespace kanzaro::cli
