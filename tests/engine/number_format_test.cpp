// Significant digits and notations: the default form is WriteNumber's, the
// others where rounding, padding and the exponent bend.
#include "engine/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "engine/number_text.h"

namespace kanzaro {
namespace {

TEST(NumberFormat, DefaultIsWriteNumberByteForByte) {
  const double named[] = {0.0,
                          -0.0,
                          26.850000000000023,
                          0.621371192,
                          1e15,
                          1e-5,
                          1e-4,
                          -1.5e-7,
                          123456789012345678.0,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::denorm_min()};
  for (const double value : named) EXPECT_EQ(FormatNumber(value, {}), WriteNumber(value, "."));
  // Random bit patterns cover every exponent the doubles have.
  std::mt19937_64 random(15);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(FormatNumber(value, {}), WriteNumber(value, ".")) << bits;
  }
}

TEST(NumberFormat, DigitsAndNotations) {
  using enum Notation;
  struct Case {
    double value;
    int digits;
    Notation notation;
    const char* expected;
  };
  const Case cases[] = {
      {0.003785011, 4, kAuto, "0.003785"},
      {0.621371192, 3, kAuto, "0.621"},
      {1234567, 4, kAuto, "1.235E+06"},  // the exponent form starts at N digits
      {1234, 4, kAuto, "1234"},
      {0.30480000000000002, 17, kAuto, "0.30480000000000002"},
      {0.5, 1, kAuto, "0.5"},
      {2.5, 1, kAuto, "2"},  // ties to even, on the exact binary value
      {0.00001, 3, kAuto, "1E-05"},
      {-0.0, 3, kAuto, "0"},
      {12300, 15, kScientific, "1.23E+04"},
      {1, 15, kScientific, "1E+00"},
      {-0.000123456, 3, kScientific, "-1.23E-04"},
      {9.9996, 4, kScientific, "1E+01"},  // rounding carries into the exponent
      {1e300, 2, kScientific, "1E+300"},
      {0.0, 5, kScientific, "0E+00"},
      {12300, 3, kEngineering, "12.3E+03"},
      {12300, 1, kEngineering, "10E+03"},  // fewer digits than the places before the point
      {123456, 4, kEngineering, "123.5E+03"},
      {0.0001, 15, kEngineering, "100E-06"},
      {0.00047, 2, kEngineering, "470E-06"},
      {-4.7e-7, 2, kEngineering, "-470E-09"},
      {1.5, 15, kEngineering, "1.5E+00"},
      {999.96, 4, kEngineering, "1E+03"},
      {-0.0, 3, kEngineering, "0E+00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, {c.digits, c.notation}), c.expected)
        << c.value << " with " << c.digits << " digits";
  }
}

TEST(NumberFormat, ShortestTextReadsBackWithoutNoise) {
  EXPECT_EQ(ShortestText(0.3048), "0.3048");
  EXPECT_EQ(ShortestText(1e-06), "1e-06");
  EXPECT_EQ(ShortestText(0.003785411784), "0.003785411784");
  EXPECT_EQ(ShortestText(1.0 / 3), "0.3333333333333333");
}

TEST(NumberFormat, AgreeingDigits) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  const Case cases[] = {
      {"0.003785011", "0.003785411784", 4},
      {"1.157407407e-05", "0.0000115740740740740740", 10},
      {"0.3048", "0.3048", 15},
      {"101.3279957", "101.325", 5},  // a tie rounds up, as on paper
      {"1.23449", "1.23451", 5},      // apart at 4 digits, together again at 5
      {"1", "2", 1},                  // not one digit in common: still one is shown
      {"0.0999", "0.1001", 2},
      {"9.99996", "10", 5},  // the carry reaches a new first digit
      {"1.6e+3", "1600.4", 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AgreeingDigits(c.a, c.b, kDefaultSignificantDigits), c.expected) << c.a << " " << c.b;
  }
}

}  // namespace
}  // namespace kanzaro
