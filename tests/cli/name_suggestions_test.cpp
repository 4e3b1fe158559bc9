// Suggestions for a name that matches nothing: the nearest, and none when
// nothing is near.
#include "cli/names/name_suggestions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kanzaro::cli {
namespace {

TEST(NearestNames, OffersOnlyNamesWithinASlip) {
  const std::vector<SuggestionCandidate> candidates = {
      {{"km"}}, {{"mm"}}, {{"m"}}, {{"mile", "mi"}}, {{"length", "長さ"}}, {{"psi", "lbf/in2"}},
  };
  struct Case {
    const char* typed;
    std::vector<std::string_view> expected;
  };
  const Case cases[] = {
      {"kmm", {"km"}},         // km and mm are as near; a slip keeps the first key
      {"lenght", {"length"}},  // a swap of neighbours is one edit
      {"LENGHT", {"length"}},  // case does not count
      {"長", {"長さ"}},       {"ｐｓｉａ", {"psi"}},  // normalised first
      {"mille", {"mile"}},    {"xyz", {}},           {"kilometre", {}}, {"\xFF\xFE", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearestNames(c.typed, candidates), c.expected) << c.typed;
  }
}

TEST(DidYouMean, JoinsTheNames) {
  const std::vector<std::string_view> one = {"km"};
  const std::vector<std::string_view> two = {"km", "cm"};
  const std::vector<std::string_view> three = {"a", "b", "c"};
  EXPECT_EQ(DidYouMean({}), "");
  EXPECT_EQ(DidYouMean(one), "; did you mean km?");
  EXPECT_EQ(DidYouMean(two), "; did you mean km or cm?");
  EXPECT_EQ(DidYouMean(three), "; did you mean a, b or c?");
}

}  // namespace
}  // namespace kanzaro::cli
