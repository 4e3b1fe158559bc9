// Edit distance over normalised names, for suggestions after a failed lookup.
#include "cli/names/name_suggestions.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "cli/messages.h"
#include "cli/names/name_normalization.h"
#include "text/utf8.h"

namespace kanzaro::cli {
namespace {

constexpr std::size_t kMaxSuggestions = 3;

// A normalised name as one unit per character (the bytes of its UTF-8
// sequence packed into one number), ASCII letters in lowercase.
std::u32string Comparable(std::string_view name) {
  const std::string normalized = NormalizeName(name);
  std::u32string points;
  for (std::size_t at = 0; at < normalized.size();) {
    const auto lead = static_cast<unsigned char>(normalized[at]);
    const std::size_t length = text::Utf8SequenceLength(lead);
    char32_t c = 0;
    for (std::size_t k = 0; k < length && at + k < normalized.size(); ++k) {
      c = (c << 8) | static_cast<unsigned char>(normalized[at + k]);
    }
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    points += c;
    at += length;
  }
  return points;
}

// Optimal string alignment distance: Levenshtein with swaps of neighbours.
std::size_t EditDistance(std::u32string_view a, std::u32string_view b) {
  std::vector<std::size_t> before(b.size() + 1);
  std::vector<std::size_t> previous(b.size() + 1);
  std::vector<std::size_t> current(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        current[j] = std::min(current[j], before[j - 2] + 1);
      }
    }
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return previous[b.size()];
}

// A slip: one edit in a short name, about one in three in a longer one.
std::size_t MaxDistance(std::size_t typed_length) {
  return std::max<std::size_t>(1, typed_length / 3);
}

}  // namespace

std::vector<std::string_view> NearestNames(std::string_view typed,
                                           std::span<const SuggestionCandidate> candidates) {
  if (!text::IsWellFormedUtf8(typed)) return {};  // bytes, not a name anyone meant
  const std::u32string target = Comparable(typed);
  std::size_t best = std::numeric_limits<std::size_t>::max();
  struct Near {
    std::string_view spelling;
    bool same_start;  // begins with the character `typed` begins with
  };
  std::vector<Near> nearest;
  for (const SuggestionCandidate& candidate : candidates) {
    std::size_t distance = std::numeric_limits<std::size_t>::max();
    Near near{};
    for (const std::string_view name : candidate.spellings) {
      const std::u32string comparable = Comparable(name);
      const std::size_t d = EditDistance(target, comparable);
      if (d < distance) {
        distance = d;
        near = {name, !target.empty() && !comparable.empty() && comparable[0] == target[0]};
      }
    }
    if (distance > best) continue;
    if (distance < best) {
      best = distance;
      nearest.clear();
    }
    const bool known = std::any_of(nearest.begin(), nearest.end(),
                                   [&](const Near& n) { return n.spelling == near.spelling; });
    if (!known) nearest.push_back(near);
  }
  if (best > MaxDistance(target.size())) return {};
  // A slip seldom hits the first key: "kmm" is km rather than mm.
  if (std::any_of(nearest.begin(), nearest.end(), [](const Near& n) { return n.same_start; })) {
    std::erase_if(nearest, [](const Near& n) { return !n.same_start; });
  }
  std::vector<std::string_view> names;
  for (const Near& n : nearest) {
    if (names.size() < kMaxSuggestions) names.push_back(n.spelling);
  }
  return names;
}

std::string DidYouMean(std::span<const std::string_view> names) {
  if (names.empty()) return "";
  const std::vector<std::string> items(names.begin(), names.end());
  const TextField fields[] = {{"{names}", JoinedList(items, MessageId::kListOr)}};
  return Message(MessageId::kDidYouMean, fields);
}

}  // namespace kanzaro::cli
