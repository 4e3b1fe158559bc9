// The one normalisation step of name matching, and its case rule.
#include "cli/names/name_normalization.h"

#include <gtest/gtest.h>

#include <string>

namespace kanzaro::cli {
namespace {

TEST(NormalizeName, MapsCompatibilityFormsToPlainOnes) {
  struct Case {
    const char* name;
    std::string typed;
    std::string normalized;
  };
  // clang-format off
  const Case cases[] = {
      {"plain ASCII is kept",     "kgf/cm2",            "kgf/cm2"},
      {"full-width ASCII",        "ｋｇｆ／ｃｍ２",      "kgf/cm2"},
      {"full-width brackets",     "秒（ｓ）",            "秒(s)"},
      {"ideographic space",       "US\u3000gal",        "US gal"},
      {"superscripts",            "m²·s⁻¹ m³ x¹",       "m2・s-1 m3 x1"},
      {"subscripts",              "mmH₂O",              "mmH2O"},
      {"half-width katakana",     "ﾓｰﾒﾝﾄ",              "モーメント"},
      {"voiced mark composes",    "ﾊﾞｰｼﾞｮﾝ",            "バージョン"},
      {"semi-voiced mark",        "ﾎﾟﾝﾌﾟ",              "ポンプ"},
      {"voiced u",                "ｳﾞ",                 "ヴ"},
      {"lone sound mark",         "ﾟC",                 "\u309AC"},
      {"every middle dot",        "a·b∙c⋅d・e･f",        "a・b・c・d・e・f"},
      {"the bullet as a dot",     "N•m",                 "N・m"},
      {"degree look-alikes",      "ºC ˚F °K",            "°C °F °K"},
      {"degree symbols",          "℃ ℉",                "°C °F"},
      {"Kelvin and micro signs",  "\u212A \u00B5m",     "K \u03BCm"},
      {"unit squares",            "㎜㎝㎞㎡㎥㎫",         "mmcmkmm2m3MPa"},
      {"slashes",                 "N∕m2 N⁄m2",          "N/m2 N/m2"},
      {"case is kept",            "KM",                 "KM"},
      {"broken UTF-8 is kept",    "ｋ\xFFm",            "ｋ\xFFm"},
      {"empty",                   "",                   ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(NormalizeName(c.typed), c.normalized) << c.name;
  }
}

// Case is ignored except where it would confuse m with M: mpa and mPa do not match MPa, but MPA
// does. M typed for m is accepted in KM, MM and Mile, and refused in kM and MPa.S. Width is not
// folded here, so ｋ does not match K although psi matches PSI; such a name has to go through
// NormalizeName first.
TEST(TypedNameMatches, KeepsMilliAndMegaApart) {
  struct Case {
    const char* typed;
    const char* name;
    bool equal;
  };
  const Case cases[] = {
      {"KM", "km", true},         {"Km", "km", true},
      {"kM", "km", false},        {"MM", "mm", true},
      {"MPA", "MPa", true},       {"mpa", "MPa", false},
      {"mPa", "MPa", false},      {"Mile", "mile", true},
      {"MPa.S", "mPa.s", false},  {"psi", "PSI", true},
      {"length", "Length", true}, {"km", "kmm", false},
      {"ｋ", "K", false},         {"", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypedNameMatches(c.typed, c.name), c.equal) << c.typed << " / " << c.name;
  }
}

}  // namespace
}  // namespace kanzaro::cli
