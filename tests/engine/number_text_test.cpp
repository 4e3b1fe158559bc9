// Reading and writing number text: what is a number, how results are spelled.
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kanzaro {
namespace {

// Either side of the point may be empty, though not both, and zeros at the front of the number or
// the exponent carry no weight: "5.e2" is 5 x 100 = 500, and "1e0003" is 1000.
TEST(ReadNumber, AcceptsDecimalNumbers) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"0", 0.0},
      {"42", 42.0},
      {"-1.5", -1.5},
      {"+2.25", 2.25},
      {".5", 0.5},
      {"5.", 5.0},
      {"-.5", -0.5},
      {"1e3", 1000.0},
      {"1E3", 1000.0},
      {"1e+3", 1000.0},
      {"1e-3", 0.001},
      {"2.5e-1", 0.25},
      {"5.e2", 500.0},
      {"007", 7.0},
      {"1e0003", 1000.0},
      {"0.1", 0.1},
      // Correctly rounded: the nearest double, not an accumulation of digits.
      {"0.30000000000000004", 0.30000000000000004},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
  };
  for (const Case& c : cases) {
    const ReadNumberResult r = ReadNumber(c.text, ".");
    EXPECT_EQ(r.status, ReadStatus::kOk) << c.text;
    // The comparison has no tolerance, so a result one unit off in the last place fails.
    EXPECT_EQ(r.value, c.expected) << c.text;
  }
}

// The whole text has to be a number; a good start such as the "1.5" of "1.5f" is not enough.
// Several of these, like " 1", "0x10", "inf" and "nan", are texts that strtod would take.
TEST(ReadNumber, RejectsEverythingElse) {
  const char* const cases[] = {
      "",         "-",     "+",     "e",   "e5",           "1e",  "1e-",   "1-2",  "--1",
      "+-1",      "1.2.3", ".",     "-.",  ".e1",          "nan", "NaN",   "inf",  "-inf",
      "infinity", "0x10",  "1,000", " 1",  "1 ",           "1\t", "1 000", "１２", "1e5.5",
      "1e+-5",    "1..2",  "1.5f",  "1d3", "\xEF\xBC\x91",  // full-width digit one
  };
  for (const char* text : cases) {
    EXPECT_EQ(ReadNumber(text, ".").status, ReadStatus::kNotANumber) << '"' << text << '"';
  }
  // A text with an embedded NUL is not a number either.
  EXPECT_EQ(ReadNumber(std::string_view("1\0"
                                        "2",
                                        3),
                       ".")
                .status,
            ReadStatus::kNotANumber);
}

// The value decides, not the exponent as typed: "1000e306" is 1e309, above the largest double of
// about 1.798e308. An exponent too long for a 64-bit integer still has to come out as a range
// result, not as malformed text.
TEST(ReadNumber, TellsOverflowFromUnderflow) {
  for (const char* text : {"1e309", "-1e309", "1.8e308", "1e999999999999999999999", "1000e306"}) {
    EXPECT_EQ(ReadNumber(text, ".").status, ReadStatus::kOutOfRange) << text;
  }
  // Too small to represent: zero, keeping the sign, not a failure.
  for (const char* text : {"1e-400", "-1e-400", "0.0001e-999999999999", "2e-324"}) {
    // The smallest double above zero is about 4.94e-324, and "2e-324" is less than half of it, so
    // the nearest double is zero.
    const ReadNumberResult r = ReadNumber(text, ".");
    EXPECT_EQ(r.status, ReadStatus::kOk) << text;
    EXPECT_EQ(r.value, 0.0) << text;
    // -0.0 == 0.0 holds, so the check above can't see a lost sign; signbit can.
    EXPECT_EQ(std::signbit(r.value), text[0] == '-') << text;
  }
}

TEST(ReadNumber, TakesTheLocaleSeparatorBesidesTheDot) {
  struct Case {
    const char* text;
    const char* separator;
    ReadStatus status;
    double value;
  };
  // The separator may stand first, after the sign: "-,25e1" is -0.25 x 10 = -2.5. An empty
  // separator leaves "." as the only one.
  const Case cases[] = {
      {"1,5", ",", ReadStatus::kOk, 1.5},
      {"1.5", ",", ReadStatus::kOk, 1.5},  // a typed "." is never a group separator
      {"-,25e1", ",", ReadStatus::kOk, -2.5},
      {"1,5", ".", ReadStatus::kNotANumber, 0},
      {"1.000,5", ",", ReadStatus::kNotANumber, 0},  // no group separators
      {"1,5,0", ",", ReadStatus::kNotANumber, 0},
      {"1\xD9\xAB"
       "5",
       "\xD9\xAB", ReadStatus::kOk, 1.5},  // U+066B, two bytes
      {"1.5", "", ReadStatus::kOk, 1.5},
  };
  for (const Case& c : cases) {
    const ReadNumberResult r = ReadNumber(c.text, c.separator);
    EXPECT_EQ(r.status, c.status) << c.text << " with " << c.separator;
    // Rejected rows list 0 only to fill the field; what the reader leaves in value on failure is
    // not pinned down here.
    if (c.status == ReadStatus::kOk) {
      EXPECT_EQ(r.value, c.value) << c.text;
    }
  }
}

TEST(ReadNumber, ReadsLongTextsInFull) {
  // Longer than any stack buffer the reader keeps.
  const std::string digits = "1" + std::string(400, '0');
  // The integer part alone is 1e400, beyond any double, and only the exponent at the very end
  // brings it back: 1e400 x 1e-300 = 1e100. A reader that cut the text short or converted the
  // parts separately would fail. The ",5" is far too small to change the result.
  const ReadNumberResult r = ReadNumber(digits + ",5e-300", ",");
  EXPECT_EQ(r.status, ReadStatus::kOk);
  EXPECT_EQ(r.value, 1e100);
}

// Fifteen significant digits, trailing zeros dropped, and an exponent with a sign and at least two
// digits. 0.1 + 0.2 is stored as 0.30000000000000004, which rounds to 0.3 at 15 digits.
TEST(WriteNumber, SpellsLikeFifteenDigitGeneralFormat) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {26.850000000000023, "26.85"},
      {0.621371192, "0.621371192"},
      {1000.0, "1000"},
      {-459.67, "-459.67"},
      {-0.0, "0"},
      {0.0, "0"},
      {0.0001, "0.0001"},  // exponent -4 stays plain
      {0.00001, "1E-05"},  // below -4 switches
      {1.01972E-07, "1.01972E-07"},
      {999999999999999.0, "999999999999999"},  // exponent 14 stays plain
      {1e15, "1E+15"},                         // 15 switches
      {9999999999999999.0, "1E+16"},           // rounding to 15 digits moves the exponent
      {123456789012345678.0, "1.23456789012346E+17"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
      {-std::numeric_limits<double>::denorm_min(), "-4.94065645841247E-324"},
      {1e100, "1E+100"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WriteNumber(c.value, "."), c.expected) << c.expected;
    // The lowest negative row takes 22 bytes: sign, 15 digits, point, "E-" and three exponent
    // digits. The limit can't drop below that.
    EXPECT_LE(WriteNumber(c.value, ".").size(), kMaxNumberTextBytes);
  }
}

TEST(WriteNumber, UsesTheGivenSeparator) {
  EXPECT_EQ(WriteNumber(26.85, ","), "26,85");
  EXPECT_EQ(WriteNumber(1.5e-7, ","), "1,5E-07");
  EXPECT_EQ(WriteNumber(1.5, "\xD9\xAB"),
            "1\xD9\xAB"
            "5");
  // With an empty separator the writer falls back to ".", matching what the reader accepts.
  EXPECT_EQ(WriteNumber(1.5, ""), "1.5");
}

// The buffer form adds exactly WriteNumber's text, whatever the buffer holds.
TEST(AppendNumber, AppendsWriteNumbersText) {
  // One string grows through all six values and starts with "x", so an append that clears or
  // overwrites earlier text shows in the final comparison.
  for (const char* separator : {".", ",", "\xD9\xAB", ""}) {
    std::string text = "x";
    std::string expected = "x";
    for (double value : {26.85, -0.0, 1.5e-7, -1.23456789012345e-300, 1e15, 42.0}) {
      AppendNumber(text, value, separator);
      expected += WriteNumber(value, separator);
    }
    EXPECT_EQ(text, expected) << "separator \"" << separator << '"';
  }
}

// Each value has at most 15 significant digits, so writing loses nothing and exact equality can
// hold. A value like 0.1 + 0.2 would come back as 0.3, a different double.
TEST(NumberText, WrittenTextReadsBackToFifteenDigits) {
  for (double value : {3.14159274, -6894.87, 1.23456789012345e-300, 9.87654321098765e307}) {
    const ReadNumberResult r = ReadNumber(WriteNumber(value, ","), ",");
    ASSERT_EQ(r.status, ReadStatus::kOk);
    EXPECT_EQ(r.value, value);
  }
}

}  // namespace
}  // namespace kanzaro
