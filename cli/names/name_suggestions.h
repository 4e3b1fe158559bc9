// "did you mean ...?" for a name that matches nothing.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kanzaro::cli {

// One thing that could be meant, with every spelling it has; the first
// spelling is the one a suggestion shows.
struct SuggestionCandidate {
  std::vector<std::string_view> spellings;
};

// The candidates nearest to `typed` by edit distance (insertions, deletions,
// substitutions and swaps of neighbours, over code points, after
// normalisation and ignoring ASCII case), each shown by its spelling nearest
// to `typed`, at most three, all at the same distance. None when even the
// nearest is too far to be a slip of the keyboard.
std::vector<std::string_view> NearestNames(std::string_view typed,
                                           std::span<const SuggestionCandidate> candidates);

// "; did you mean km?", "; did you mean km or cm?", "; did you mean a, b or c?";
// empty without names.
std::string DidYouMean(std::span<const std::string_view> names);

}  // namespace kanzaro::cli
