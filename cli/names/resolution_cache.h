// Named requests remembered by their names: a file that repeats a pair on
// every line resolves it once, an expression or a size by definitions as
// cheaply as a catalogue name, and a bad name's error with its suggestions
// is worded once.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "cli/names/unit_lookup.h"

namespace kanzaro::cli {

// Owned by the loop that reads the requests, for one run: what it remembers
// is worded in the message language of that run.
class ResolutionCache {
 public:
  // ResolveUnitsInto, remembered (the last few thousand requests) by
  // `names`, the request's text from CATEGORY to the end of TO.
  bool Resolve(std::string_view names, std::string_view category, std::string_view from,
               std::string_view to, ResolvedUnits& units, std::string& error);

  // ResolveInferredUnits, remembered by `names`, the text from FROM to the end of TO.
  bool ResolveInferred(std::string_view names, std::string_view from, std::string_view to,
                       ResolvedUnits& units, std::string& error);

 private:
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
  using Map = std::unordered_map<std::string, Remembered, TransparentHash, std::equal_to<>>;

  template <typename Lookup>
  static bool ResolveOnce(Map& kept, std::string_view key, ResolvedUnits& units, std::string& error,
                          Lookup lookup);

  // One map per request form: the same text means other names in each.
  Map named_;
  Map inferred_;
};

}  // namespace kanzaro::cli
