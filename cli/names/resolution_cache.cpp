// One map per request form from the request's names to what they resolved
// to, per thread.
#include "cli/names/resolution_cache.h"

#include <functional>
#include <unordered_map>

namespace kanzaro::cli {
namespace {

struct Remembered {
  bool resolved = false;
  ResolvedUnits units;
  std::string error;
};

// Looked up by a view of the line itself: no key is built for a line whose
// names were seen before.
struct TransparentHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

using RememberedMap = std::unordered_map<std::string, Remembered, TransparentHash, std::equal_to<>>;

template <typename Resolve>
bool ResolveOnce(RememberedMap& kept, std::string_view key, ResolvedUnits& units,
                 std::string& error, Resolve resolve) {
  constexpr std::size_t kKept = 4096;
  if (const auto found = kept.find(key); found != kept.end()) {
    units = found->second.units;
    if (!found->second.resolved) error = found->second.error;
    return found->second.resolved;
  }
  Remembered entry;
  entry.resolved = resolve(entry.units, entry.error);
  if (kept.size() >= kKept) kept.clear();
  units = entry.units;
  if (!entry.resolved) error = entry.error;
  const bool resolved = entry.resolved;
  kept.emplace(std::string(key), std::move(entry));
  return resolved;
}

}  // namespace

bool ResolveUnitsRemembered(std::string_view names, std::string_view category,
                            std::string_view from, std::string_view to, ResolvedUnits& units,
                            std::string& error) {
  thread_local RememberedMap kept;
  return ResolveOnce(kept, names, units, error, [&](ResolvedUnits& u, std::string& e) {
    return ResolveUnitsInto(category, from, to, u, e);
  });
}

bool ResolveInferredUnitsRemembered(std::string_view names, std::string_view from,
                                    std::string_view to, ResolvedUnits& units, std::string& error) {
  thread_local RememberedMap kept;
  return ResolveOnce(kept, names, units, error, [&](ResolvedUnits& u, std::string& e) {
    return ResolveInferredUnits(from, to, u, e);
  });
}

}  // namespace kanzaro::cli
