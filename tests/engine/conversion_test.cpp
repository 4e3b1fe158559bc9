// ConvertUnits end to end: named conversions of every category, the failure
// codes and the order in which they are checked, and the temperature identity's
// rules.
#include "engine/conversion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/category_list.h"

namespace kanzaro {
namespace {

using namespace categories;

// Builds the one request shape that the tables and tests here share. The identity rule is left at
// the request's default, under which a temperature unit converted to itself copies even "-" or an
// empty text, as the last rows of kConversions expect. A test that needs another rule sets it on
// the returned object.
ConversionRequest Request(int category, int source, int target, std::string_view text,
                          std::string_view separator = ".") {
  ConversionRequest request;
  // The request carries 16-bit indices while the tables hold plain ints, so the narrowing is
  // spelled out. Test values must stay within -32768 to 32767: -1 and 32767 pass through
  // unchanged, but 32768 would arrive as a different index and the row would check something else.
  request.CategoryIndex = static_cast<std::int16_t>(category);
  request.SourceIndex = static_cast<std::int16_t>(source);
  request.TargetIndex = static_cast<std::int16_t>(target);
  request.InputText = text;
  request.DecimalSeparator = separator;
  return request;
}

// Takes the same arguments as Request and hands the whole result back, so a caller can look at the
// outcome, the failure code and the text of a single conversion.
ConversionResult Convert(int category, int source, int target, std::string_view text,
                         std::string_view separator = ".") {
  return ConvertUnits(Request(category, source, target, text, separator));
}

// A conversion that must succeed. AppendAfterBefore is a template that reads category, source,
// target and input by name, so these members have to keep the same names as those in Failure.
struct Conversion {
  const char* name;
  int category, source, target;
  const char* input;
  // Compared character by character, so it fixes the number of digits and the exponent form as
  // well as the value: 1.01972E-07 would not match 1.01972e-7.
  const char* expected;
};

// clang-format off
const Conversion kConversions[] = {
    {"length: 1 km -> mile",          kLength, length::kKm,   length::kMile, "1",       "0.621371192"},
    {"length: 1000000 mm -> mile",    kLength, length::kMm,   length::kMile, "1000000", "0.621371"},
    {"length: 1 mile -> km",          kLength, length::kMile, length::kKm,   "1",       "1.609344"},
    {"length: 1 mile -> ft",          kLength, length::kMile, length::kFt,   "1",       "5280"},
    {"length: 1 in -> mm",            kLength, length::kIn,   length::kMm,   "1",       "25.4"},
    {"length: 1 m -> ft",             kLength, length::kM,    length::kFt,   "1",       "3.280839895"},
    {"length: 1e3 mm -> mm rewrites", kLength, length::kMm,   length::kMm,   "1e3",     "1000"},
    {"length: -0 m -> m",             kLength, length::kM,    length::kM,    "-0",      "0"},
    {"length: +.5 ft -> in",          kLength, length::kFt,   length::kIn,   "+.5",     "6"},
    {"area: 1 m2 -> ft2",  kArea, area::kM2,  area::kFt2, "1", "10.76391042"},
    {"area: 1 ft2 -> in2", kArea, area::kFt2, area::kIn2, "1", "144"},
    {"volume: 1 bbl -> US gal", kVolume, volume::kBbl,   volume::kUsGal, "1", "42"},
    {"volume: 1 US gal -> bbl", kVolume, volume::kUsGal, volume::kBbl,   "1", "0.023809524"},
    {"volume: 1 bbl -> in3",    kVolume, volume::kBbl,   volume::kIn3,   "1", "9703"},
    {"volume: 1 US gal -> in3", kVolume, volume::kUsGal, volume::kIn3,   "1", "231.0238095"},
    {"volume: 1 m3 -> US gal",  kVolume, volume::kM3,    volume::kUsGal, "1", "264.2"},
    {"force: 1 kgf -> N", kForce, force::kKgf, force::kN,  "1", "9.80665"},
    {"force: 1 N -> tf",  kForce, force::kN,   force::kTf, "1", "0.000101972"},
    {"force: 1 lbf -> N", kForce, force::kLbf, force::kN,  "1", "4.44829644"},
    {"pressure: 1 lbf/in2 -> N/m2", kPressure, pressure::kLbfPerIn2, pressure::kNPerM2,    "1", "6894.87"},
    {"pressure: 1 lbf/in2 -> Pa",   kPressure, pressure::kLbfPerIn2, pressure::kPa,        "1", "6894.873272"},
    {"pressure: 1 N/m2 -> kgf/mm2", kPressure, pressure::kNPerM2,    pressure::kKgfPerMm2, "1", "1.01972E-07"},
    {"pressure: 1 atm -> mmHg",     kPressure, pressure::kAtm,       pressure::kMmHg,      "1", "760"},
    {"pressure: 1 kgf/mm2 -> atm",  kPressure, pressure::kKgfPerMm2, pressure::kAtm,       "1", "96.781249221"},
    {"moment: 1 kN･m -> kgf･m", kMoment, moment::kKNM, moment::kKgfM, "1", "101.9716213"},
    {"time: 86400 s -> d", kTime, time::kSecond, time::kDay,  "86400", "1.00000224"},
    {"time: 3600 s -> h",  kTime, time::kSecond, time::kHour, "3600",  "1.0000008"},
    {"time: 12 min -> h",  kTime, time::kMinute, time::kHour, "12",    "0.200000004"},
    {"angle: 180 deg -> rad",  kAngle, angle::kDeg,  angle::kRad, "180", "3.14159274"},
    {"angle: 100 grad -> deg", kAngle, angle::kGrad, angle::kDeg, "100", "90"},
    {"density: 1 kg/m3 -> lb/in3", kDensity, density::kKgPerM3, density::kLbPerIn3, "1", "3.61267E-05"},
    {"unit weight: 1 N/m3 -> lbf/in3", kUnitWeight, unit_weight::kNPerM3, unit_weight::kLbfPerIn3, "1", "3.6839E-06"},
    {"viscosity: 3600 kg/m･h -> Pa･s", kViscosity, viscosity::kKgPerMH, viscosity::kPaS, "3600", "1.0000008"},
    {"kinematic: 1000 cm2/s -> ft2/s", kKinematicViscosity, kinematic_viscosity::kCm2PerS, kinematic_viscosity::kFt2PerS, "1000", "1.076391"},
    {"kinematic: 1 ft2/h -> m2/s",     kKinematicViscosity, kinematic_viscosity::kFt2PerH, kinematic_viscosity::kM2PerS,  "1",    "2.58064E-05"},
    {"temperature: 100 C -> F", kTemperature, temperature::kCelsius,    temperature::kFahrenheit, "100", "212"},
    {"temperature: 212 F -> C", kTemperature, temperature::kFahrenheit, temperature::kCelsius,    "212", "100"},
    {"temperature: 212 F -> K", kTemperature, temperature::kFahrenheit, temperature::kKelvin,     "212", "373.15"},
    {"temperature: -40 C -> F", kTemperature, temperature::kCelsius,    temperature::kFahrenheit, "-40", "-40"},
    {"temperature: -40 F -> C", kTemperature, temperature::kFahrenheit, temperature::kCelsius,    "-40", "-40"},
    {"temperature: 0 C -> K",   kTemperature, temperature::kCelsius,    temperature::kKelvin,     "0",   "273.15"},
    {"temperature: 0 K -> C",   kTemperature, temperature::kKelvin,     temperature::kCelsius,    "0",   "-273.15"},
    {"temperature: 0 K -> F",   kTemperature, temperature::kKelvin,     temperature::kFahrenheit, "0",   "-459.67"},
    {"temperature: 300 K -> C", kTemperature, temperature::kKelvin,     temperature::kCelsius,    "300", "26.85"},
    // "- 32, * 5, / 9" as separate steps; "/ 1.8" would end in ...555.
    {"temperature: -999.68 F -> C",   kTemperature, temperature::kFahrenheit, temperature::kCelsius,    "-999.68", "-573.155555555556"},
    {"temperature: -99.95 F -> C",    kTemperature, temperature::kFahrenheit, temperature::kCelsius,    "-99.95",  "-73.3055555555556"},
    {"temperature: -17.33 C -> F",    kTemperature, temperature::kCelsius,    temperature::kFahrenheit, "-17.33",  "0.806000000000004"},
    {"temperature: 241.4 K -> F",     kTemperature, temperature::kKelvin,     temperature::kFahrenheit, "241.4",   "-25.15"},
    {"temperature: identity copies",  kTemperature, temperature::kCelsius,    temperature::kCelsius,    "1e3",     "1e3"},
    {"temperature: identity no read", kTemperature, temperature::kFahrenheit, temperature::kFahrenheit, "-",       "-"},
    {"temperature: identity empty",   kTemperature, temperature::kKelvin,     temperature::kKelvin,     "",        ""},
};
// clang-format on

TEST(ConvertUnits, GivesTheExpectedText) {
  // The expected texts follow the listed factors, not the exact definitions. For 12 min to h the
  // factor is 0.016666667, and 12 * 0.016666667 gives 0.200000004 rather than 0.2; 86400 s to d
  // gives 86400 * 1.15741E-05 = 1.00000224. Changing a factor's digits therefore changes rows here
  // too.
  for (const Conversion& c : kConversions) {
    SCOPED_TRACE(c.name);
    const ConversionResult r = Convert(c.category, c.source, c.target, c.input);
    // A row that does not convert ends the test at once, since its text would mean nothing; the
    // rows after it are then not run. A wrong text below only marks the failure and the loop goes
    // on.
    ASSERT_EQ(r.Outcome, ConversionOutcome::Converted);
    EXPECT_EQ(r.ResultText, c.expected);
  }
}

TEST(ConvertUnits, ReadsAndWritesTheLocaleSeparator) {
  // The separator is used on the way out even when the input has none: 300 - 273.15 = 26.85 is
  // written with a comma.
  EXPECT_EQ(
      Convert(kTemperature, temperature::kKelvin, temperature::kCelsius, "300", ",").ResultText,
      "26,85");
  EXPECT_EQ(Convert(kLength, length::kKm, length::kM, "1,5", ",").ResultText, "1500");
  // A point is still read as a decimal point when the separator is a comma. Were it skipped as a
  // grouping mark, "1.5" km would become 15 km and give 15000.
  EXPECT_EQ(Convert(kLength, length::kKm, length::kM, "1.5", ",").ResultText, "1500");
  // Here the comma is both read and written: 0.5 * 25.4 = 12.7.
  EXPECT_EQ(Convert(kLength, length::kIn, length::kMm, "0,5", ",").ResultText, "12,7");
}

// A conversion that must give no result. The index and input members match Conversion by name so
// that AppendAfterBefore accepts either row type.
struct Failure {
  const char* name;
  int category, source, target;
  const char* input;
  ConversionOutcome outcome;
  // Stays 0 in the NoConversion rows; a nonzero code comes only with Failed.
  int code;
};

// The outcome for a category or source index out of range, and for temperature also a target out
// of range. It is silent: no code and no text.
constexpr auto kNone = ConversionOutcome::NoConversion;
// The outcome for a bad target in a category other than temperature, for text that is not a
// number, and for overflow. The accompanying code tells these apart.
constexpr auto kFailed = ConversionOutcome::Failed;

// clang-format off
const Failure kFailures[] = {
    {"not a number", kLength, length::kMm, length::kCm, "-",   kFailed, kTypeMismatch},
    {"empty text",   kLength, length::kMm, length::kCm, "",    kFailed, kTypeMismatch},
    {"typed 1-2",    kLength, length::kMm, length::kCm, "1-2", kFailed, kTypeMismatch},
    {"temperature not a number", kTemperature, temperature::kCelsius, temperature::kKelvin, "-", kFailed, kTypeMismatch},
    {"input beyond double range",   kLength, length::kM,  length::kMm, "1e309",  kFailed, kOverflow},
    {"product beyond double range", kLength, length::kM,  length::kMm, "1e308",  kFailed, kOverflow},
    {"negative product overflows",  kLength, length::kKm, length::kMm, "-1e305", kFailed, kOverflow},
    {"temperature intermediate overflow", kTemperature, temperature::kCelsius, temperature::kFahrenheit, "1e308", kFailed, kOverflow},
    {"temperature input overflow",        kTemperature, temperature::kKelvin,  temperature::kCelsius,    "1e400", kFailed, kOverflow},
    // The indices themselves are the point below: one before the first, one past
    // the last (the count) and the largest a request can carry.
    {"target -1",           kLength, length::kMm, -1,                   "1", kFailed, kSubscriptOutOfRange},
    {"target past the end", kLength, length::kMm, kUnitCounts[kLength], "1", kFailed, kSubscriptOutOfRange},
    {"target checked before text", kPressure, pressure::kKgfPerMm2, kUnitCounts[kPressure], "x", kFailed, kSubscriptOutOfRange},
    {"target checked before empty text", kKinematicViscosity, kinematic_viscosity::kMm2PerS, -1, "", kFailed, kSubscriptOutOfRange},
    {"category -1", -1, 0, 0, "x", kNone, 0},
    {"category past the end", kCategoryCount, 0, 0, "1", kNone, 0},
    {"category 32767", 32767, 0, 0, "1", kNone, 0},
    {"source -1", kLength, -1, length::kMm, "x", kNone, 0},
    {"source past the end", kArea, kUnitCounts[kArea], area::kMm2, "1", kNone, 0},
    {"source checked before target", kLength, kUnitCounts[kLength], kUnitCounts[kLength], "1", kNone, 0},
    {"temperature source out of range", kTemperature, kUnitCounts[kTemperature], temperature::kCelsius,     "1", kNone, 0},
    {"temperature target out of range", kTemperature, temperature::kCelsius,     kUnitCounts[kTemperature], "x", kNone, 0},
    {"temperature target -1",           kTemperature, temperature::kCelsius,     -1,                        "1", kNone, 0},
};
// clang-format on

TEST(ConvertUnits, FailsWithTheRightCodeInTheRightOrder) {
  // Rows with two faults pin the order of the checks. Category -1 with text "x" gives
  // NoConversion, so the category comes before the text. Length with source and target both past
  // the end also gives NoConversion, so the source comes before the target. Pressure with a target
  // past the end and text "x" gives kSubscriptOutOfRange, not kTypeMismatch, so the target comes
  // before the text.
  for (const Failure& f : kFailures) {
    SCOPED_TRACE(f.name);
    const ConversionResult r = Convert(f.category, f.source, f.target, f.input);
    EXPECT_EQ(r.Outcome, f.outcome);
    EXPECT_EQ(r.FailureCode, f.code);
    // The text must be empty for both kinds of failure, so no partial number is left in the
    // result.
    EXPECT_EQ(r.ResultText, "");
  }
}

// The buffer form writes after what the buffer already holds, and only a result.
// A row's conversion appended to a buffer that already holds "before|".
struct Appended {
  // What the append call returned, kept beside the whole buffer, prefix included, so that a caller
  // can check both after one call.
  ConvertedValue status;
  std::string text;
};
// The pointer form writes what the buffer form appends, and nothing on a
// failure, within the room it asks for (a write past it shows under the
// sanitizers: the room is a heap block of exactly that size).
void ExpectWrittenAsAppended(const ConversionRequest& request, const ConvertedValue& appended,
                             std::string_view appended_text) {
  // The size has to be asked for with the very request that is written afterwards, because the
  // room belongs to that request. The characters start uninitialised, so only the part the call
  // reports as written may be read.
  const std::unique_ptr<char[]> room(new char[ConvertedTextRoom(request)]);
  // Null until the call sets it. The length below is the distance from the start of the room, so
  // the call has to set this on failure as well, to the start itself.
  char* end = nullptr;
  const ConvertedValue written = WriteConvertedText(request, room.get(), end);
  EXPECT_EQ(written.Outcome, appended.Outcome);
  EXPECT_EQ(written.FailureCode, appended.FailureCode);
  // The end pointer alone gives the length, and no terminating zero is relied on. On a failure the
  // appended text is empty, which holds only if the end equals the start.
  EXPECT_EQ(std::string_view(room.get(), static_cast<std::size_t>(end - room.get())),
            appended_text);
}

// Runs one table row through the append form and, with the same request, through the pointer form,
// then returns the append's outcome for the caller to compare with the row. Row can be any type
// with category, source, target and input members; here it is Conversion or Failure.
template <typename Row>
Appended AppendAfterBefore(const Row& row) {
  const ConversionRequest request = Request(row.category, row.source, row.target, row.input);
  Appended appended{{}, "before|"};
  appended.status = AppendConvertedText(request, appended.text);
  // The prefix "before|" is 7 characters long, so the view starts at the first appended one; a
  // changed prefix needs a changed number. The view points into appended.text, which must not be
  // modified until the check returns.
  ExpectWrittenAsAppended(request, appended.status, std::string_view(appended.text).substr(7));
  return appended;
}

TEST(AppendConvertedText, AppendsWhatConvertUnitsReturns) {
  for (const Conversion& c : kConversions) {
    SCOPED_TRACE(c.name);
    const Appended appended = AppendAfterBefore(c);
    EXPECT_EQ(appended.status.Outcome, ConversionOutcome::Converted);
    // Expects the prefix to survive in front of the result: the row 1 mile to ft must leave
    // "before|5280".
    EXPECT_EQ(appended.text, std::string("before|") + c.expected);
  }
  // One buffer takes two results in a row with different separators, which shows that a second
  // append keeps the first and adds nothing between them: "a", then "a26,85", then the 12.7 of the
  // second conversion directly after it.
  std::string text = "a";
  AppendConvertedText(
      Request(kTemperature, temperature::kKelvin, temperature::kCelsius, "300", ","), text);
  // A separator may be longer than one byte, and this one has two, in both the input and the
  // result. The literal is split before the 5 because a hex escape takes in every hex digit that
  // follows, so "\xAB5" would be read as a single escape.
  AppendConvertedText(Request(kLength, length::kIn, length::kMm,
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
    // The helper also runs the pointer form, with an empty expected text, so each row checks that
    // neither form writes on failure.
    const Appended appended = AppendAfterBefore(f);
    EXPECT_EQ(appended.status.Outcome, f.outcome);
    EXPECT_EQ(appended.status.FailureCode, f.code);
    EXPECT_EQ(appended.text, "before|");
  }
}

// A unit converted to itself hands its text back as typed; under
// kTextIfNumber only when it reads as a number, whose value comes with it.
struct Identity {
  const char* input;
  // Set on the request before converting; the same input appears under both rules to show what
  // differs.
  IdentityRule rule;
  ConversionOutcome outcome;
  int code;
  // Under kTextUnread it stays 0.0 even for "1e3", as the text is never read; under kTextIfNumber
  // the same text gives 1000.0. Failed rows expect 0.0 too.
  double value;
};

// clang-format off
const Identity kIdentities[] = {
    {"1e3",   IdentityRule::kTextUnread,   ConversionOutcome::Converted, 0,             0.0},
    {"-",     IdentityRule::kTextUnread,   ConversionOutcome::Converted, 0,             0.0},
    {"1e400", IdentityRule::kTextUnread,   ConversionOutcome::Converted, 0,             0.0},
    {"1e3",   IdentityRule::kTextIfNumber, ConversionOutcome::Converted, 0,             1000.0},
    {"+.5",   IdentityRule::kTextIfNumber, ConversionOutcome::Converted, 0,             0.5},
    {"-",     IdentityRule::kTextIfNumber, kFailed,                      kTypeMismatch, 0.0},
    {"",      IdentityRule::kTextIfNumber, kFailed,                      kTypeMismatch, 0.0},
    {"1e400", IdentityRule::kTextIfNumber, kFailed,                      kOverflow,     0.0},
};
// clang-format on

TEST(ConvertToValue, TemperatureIdentityUnderEachRule) {
  for (const Identity& c : kIdentities) {
    // The input alone would not identify a row, since "1e3", "-" and "1e400" each occur under both
    // rules, so the rule is added to the trace.
    SCOPED_TRACE(std::string(c.input) +
                 (c.rule == IdentityRule::kTextUnread ? " unread" : " read"));
    ConversionRequest request =
        Request(kTemperature, temperature::kFahrenheit, temperature::kFahrenheit, c.input);
    request.Identity = c.rule;
    const ConvertedValue converted = ConvertToValue(request);
    EXPECT_EQ(converted.Outcome, c.outcome);
    EXPECT_EQ(converted.FailureCode, c.code);
    // The flag must be set exactly when the identity converts: the result is then the typed text,
    // and Value is not what gets written. "+.5" comes back as "+.5", not as "0.5".
    EXPECT_EQ(converted.IsInputText, c.outcome == ConversionOutcome::Converted);
    EXPECT_EQ(converted.Value, c.value);
    std::string text = "before|";
    const ConvertedValue appended = AppendConvertedText(request, text);
    ExpectWrittenAsAppended(request, appended, std::string_view(text).substr(7));
    // Success appends the input unchanged, so "1e3" gives "before|1e3" and not "before|1000"; a
    // failure leaves the prefix alone.
    EXPECT_EQ(text, c.outcome == ConversionOutcome::Converted ? "before|" + std::string(c.input)
                                                              : "before|");
  }
  // The rule is the identity's alone: other pairs read their text either way.
  ConversionRequest request =
      Request(kTemperature, temperature::kCelsius, temperature::kKelvin, "-");
  // With two different units the rule changes nothing: "-" fails as a type mismatch, and "0" is
  // converted to 0 + 273.15 as usual.
  request.Identity = IdentityRule::kTextIfNumber;
  EXPECT_EQ(ConvertToValue(request).FailureCode, kTypeMismatch);
  request.InputText = "0";
  EXPECT_EQ(ConvertToValue(request).Value, 273.15);
}

TEST(ConvertUnits, TinyResultsBecomeZeroNotFailures) {
  // 1e-320 can still be read as a subnormal double, but times 6.21371E-07 it is about 6.2E-327,
  // less than half the smallest subnormal, so the product rounds to zero.
  EXPECT_EQ(Convert(kLength, length::kMm, length::kMile, "1e-320").ResultText, "0");
  // This input is already too small when it is read. Unlike 1e309, which is an overflow, it counts
  // as zero, and the minus sign must not show up as "-0".
  EXPECT_EQ(Convert(kLength, length::kMm, length::kMile, "-1e-400").ResultText, "0");
}

}  // namespace
}  // namespace kanzaro
