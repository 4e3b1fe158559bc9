// ConvertUnits end to end: named conversions of every category, the failure
// codes and the order in which they are checked.
#include "engine/conversion.h"

#include <gtest/gtest.h>

#include <string>

namespace kanzaro {
namespace {

ConversionRequest Request(int category, int source, int target, std::string_view text,
                          std::string_view separator = ".") {
  ConversionRequest request;
  request.CategoryIndex = static_cast<std::int16_t>(category);
  request.SourceIndex = static_cast<std::int16_t>(source);
  request.TargetIndex = static_cast<std::int16_t>(target);
  request.InputText = text;
  request.DecimalSeparator = separator;
  return request;
}

ConversionResult Convert(int category, int source, int target, std::string_view text,
                         std::string_view separator = ".") {
  return ConvertUnits(Request(category, source, target, text, separator));
}

struct Conversion {
  const char* name;
  int category, source, target;
  const char* input;
  const char* expected;
};

// clang-format off
const Conversion kConversions[] = {
    {"length: 1 km -> mile",            0, 3, 7, "1",       "0.621371192"},
    {"length: 1000000 mm -> mile",      0, 0, 7, "1000000", "0.621371"},
    {"length: 1 mile -> km",            0, 7, 3, "1",       "1.609344"},
    {"length: 1 mile -> ft",            0, 7, 5, "1",       "5280"},
    {"length: 1 in -> mm",              0, 4, 0, "1",       "25.4"},
    {"length: 1 m -> ft",               0, 2, 5, "1",       "3.280839895"},
    {"length: 1e3 mm -> mm rewrites",   0, 0, 0, "1e3",     "1000"},
    {"length: -0 m -> m",               0, 2, 2, "-0",      "0"},
    {"length: +.5 ft -> in",            0, 5, 4, "+.5",     "6"},
    {"area: 1 m2 -> ft2",               1, 2, 4, "1",       "10.76391042"},
    {"area: 1 ft2 -> in2",              1, 4, 3, "1",       "144"},
    {"volume: 1 bbl -> US gal",         2, 5, 6, "1",       "42"},
    {"volume: 1 US gal -> bbl",         2, 6, 5, "1",       "0.023809524"},
    {"volume: 1 bbl -> in3",            2, 5, 3, "1",       "9703"},
    {"volume: 1 US gal -> in3",         2, 6, 3, "1",       "231.0238095"},
    {"volume: 1 m3 -> US gal",          2, 2, 6, "1",       "264.2"},
    {"force: 1 kgf -> N",               3, 1, 3, "1",       "9.80665"},
    {"force: 1 N -> tf",                3, 3, 2, "1",       "0.000101972"},
    {"force: 1 lbf -> N",               3, 5, 3, "1",       "4.44829644"},
    {"pressure: 1 lbf/in2 -> N/m2",     4, 10, 6, "1",      "6894.87"},
    {"pressure: 1 lbf/in2 -> Pa",       4, 10, 7, "1",      "6894.873272"},
    {"pressure: 1 N/m2 -> kgf/mm2",     4, 6, 0, "1",       "1.01972E-07"},
    {"pressure: 1 atm -> mmHg",         4, 14, 12, "1",     "760"},
    {"pressure: 1 kgf/mm2 -> atm",      4, 0, 14, "1",      "96.781249221"},
    {"moment: 1 kN･m -> kgf･m",         5, 6, 2, "1",       "101.9716213"},
    {"time: 86400 s -> d",              6, 0, 3, "86400",   "1.00000224"},
    {"time: 3600 s -> h",               6, 0, 2, "3600",    "1.0000008"},
    {"time: 12 min -> h",               6, 1, 2, "12",      "0.200000004"},
    {"angle: 180 deg -> rad",           7, 0, 1, "180",     "3.14159274"},
    {"angle: 100 grad -> deg",          7, 2, 0, "100",     "90"},
    {"density: 1 kg/m3 -> lb/in3",      8, 1, 2, "1",       "3.61267E-05"},
    {"unit weight: 1 N/m3 -> lbf/in3",  9, 6, 2, "1",       "3.6839E-06"},
    {"viscosity: 3600 kg/m･h -> Pa･s",  10, 2, 5, "3600",   "1.0000008"},
    {"kinematic: 1000 cm2/s -> ft2/s",  11, 1, 6, "1000",   "1.076391"},
    {"kinematic: 1 ft2/h -> m2/s",      11, 7, 2, "1",      "2.58064E-05"},
    {"temperature: 100 C -> F",         12, 0, 1, "100",    "212"},
    {"temperature: 212 F -> C",         12, 1, 0, "212",    "100"},
    {"temperature: 212 F -> K",         12, 1, 2, "212",    "373.15"},
    {"temperature: -40 C -> F",         12, 0, 1, "-40",    "-40"},
    {"temperature: -40 F -> C",         12, 1, 0, "-40",    "-40"},
    {"temperature: 0 C -> K",           12, 0, 2, "0",      "273.15"},
    {"temperature: 0 K -> C",           12, 2, 0, "0",      "-273.15"},
    {"temperature: 0 K -> F",           12, 2, 1, "0",      "-459.67"},
    {"temperature: 300 K -> C",         12, 2, 0, "300",    "26.85"},
    // "- 32, * 5, / 9" as separate steps; "/ 1.8" would end in ...555.
    {"temperature: -999.68 F -> C",     12, 1, 0, "-999.68", "-573.155555555556"},
    {"temperature: -99.95 F -> C",      12, 1, 0, "-99.95",  "-73.3055555555556"},
    {"temperature: -17.33 C -> F",      12, 0, 1, "-17.33",  "0.806000000000004"},
    {"temperature: 241.4 K -> F",       12, 2, 1, "241.4",   "-25.15"},
    {"temperature: identity copies",    12, 0, 0, "1e3",    "1e3"},
    {"temperature: identity no read",   12, 1, 1, "-",      "-"},
    {"temperature: identity empty",     12, 2, 2, "",       ""},
};
// clang-format on

TEST(ConvertUnits, GivesTheExpectedText) {
  for (const Conversion& c : kConversions) {
    SCOPED_TRACE(c.name);
    const ConversionResult r = Convert(c.category, c.source, c.target, c.input);
    ASSERT_EQ(r.Outcome, ConversionOutcome::Converted);
    EXPECT_EQ(r.ResultText, c.expected);
  }
}

TEST(ConvertUnits, ReadsAndWritesTheLocaleSeparator) {
  EXPECT_EQ(Convert(12, 2, 0, "300", ",").ResultText, "26,85");
  EXPECT_EQ(Convert(0, 3, 2, "1,5", ",").ResultText, "1500");
  EXPECT_EQ(Convert(0, 3, 2, "1.5", ",").ResultText, "1500");
  EXPECT_EQ(Convert(0, 4, 0, "0,5", ",").ResultText, "12,7");
}

struct Failure {
  const char* name;
  int category, source, target;
  const char* input;
  ConversionOutcome outcome;
  int code;
};

constexpr auto kNone = ConversionOutcome::NoConversion;
constexpr auto kFailed = ConversionOutcome::Failed;

// clang-format off
const Failure kFailures[] = {
    {"not a number",                       0, 0, 1, "-",      kFailed, kTypeMismatch},
    {"empty text",                         0, 0, 1, "",       kFailed, kTypeMismatch},
    {"typed 1-2",                          0, 0, 1, "1-2",    kFailed, kTypeMismatch},
    {"temperature not a number",           12, 0, 2, "-",     kFailed, kTypeMismatch},
    {"input beyond double range",          0, 2, 0, "1e309",  kFailed, kOverflow},
    {"product beyond double range",        0, 2, 0, "1e308",  kFailed, kOverflow},
    {"negative product overflows",         0, 3, 0, "-1e305", kFailed, kOverflow},
    {"temperature intermediate overflow",  12, 0, 1, "1e308", kFailed, kOverflow},
    {"temperature input overflow",         12, 2, 0, "1e400", kFailed, kOverflow},
    {"target -1",                          0, 0, -1, "1",     kFailed, kSubscriptOutOfRange},
    {"target past the end",                0, 0, 8, "1",      kFailed, kSubscriptOutOfRange},
    {"target checked before text",         4, 0, 15, "x",     kFailed, kSubscriptOutOfRange},
    {"target checked before empty text",   11, 0, -1, "",     kFailed, kSubscriptOutOfRange},
    {"category -1",                        -1, 0, 0, "x",     kNone, 0},
    {"category 13",                        13, 0, 0, "1",     kNone, 0},
    {"category 32767",                     32767, 0, 0, "1",  kNone, 0},
    {"source -1",                          0, -1, 0, "x",     kNone, 0},
    {"source past the end",                1, 5, 0, "1",      kNone, 0},
    {"source checked before target",       0, 8, 8, "1",      kNone, 0},
    {"temperature source out of range",    12, 3, 0, "1",     kNone, 0},
    {"temperature target out of range",    12, 0, 3, "x",     kNone, 0},
    {"temperature target -1",              12, 0, -1, "1",    kNone, 0},
};
// clang-format on

TEST(ConvertUnits, FailsWithTheRightCodeInTheRightOrder) {
  for (const Failure& f : kFailures) {
    SCOPED_TRACE(f.name);
    const ConversionResult r = Convert(f.category, f.source, f.target, f.input);
    EXPECT_EQ(r.Outcome, f.outcome);
    EXPECT_EQ(r.FailureCode, f.code);
    EXPECT_EQ(r.ResultText, "");
  }
}

// The buffer form writes after what the buffer already holds, and only a result.
TEST(AppendConvertedText, AppendsWhatConvertUnitsReturns) {
  for (const Conversion& c : kConversions) {
    SCOPED_TRACE(c.name);
    std::string text = "before|";
    const ConversionStatus status =
        AppendConvertedText(Request(c.category, c.source, c.target, c.input), text);
    EXPECT_EQ(status.Outcome, ConversionOutcome::Converted);
    EXPECT_EQ(text, std::string("before|") + c.expected);
  }
  std::string text = "a";
  AppendConvertedText(Request(12, 2, 0, "300", ","), text);
  AppendConvertedText(Request(0, 4, 0,
                              "0\xD9\xAB"
                              "5",
                              "\xD9\xAB"),
                      text);
  EXPECT_EQ(text,
            "a26,85"
            "12\xD9\xAB"
            "7");
}

TEST(AppendConvertedText, LeavesTheBufferAloneOnFailure) {
  for (const Failure& f : kFailures) {
    SCOPED_TRACE(f.name);
    std::string text = "before|";
    const ConversionStatus status =
        AppendConvertedText(Request(f.category, f.source, f.target, f.input), text);
    EXPECT_EQ(status.Outcome, f.outcome);
    EXPECT_EQ(status.FailureCode, f.code);
    EXPECT_EQ(text, "before|");
  }
}

TEST(ConvertUnits, TinyResultsBecomeZeroNotFailures) {
  EXPECT_EQ(Convert(0, 0, 7, "1e-320").ResultText, "0");
  EXPECT_EQ(Convert(0, 0, 7, "-1e-400").ResultText, "0");
}

}  // namespace
}  // namespace kanzaro
