// The engine's own decimal conversions on the cases where rounding is hardest:
// exact ties, a rounding that moves the decade or the form, the ends of the
// double range. The soak in bench/number_soak checks millions more against
// the C++ library.
#include "engine/decimal_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/big_unsigned.h"
#include "engine/number_format.h"
#include "engine/number_text.h"
#include "engine/powers_of_ten_table.h"

namespace kanzaro {
namespace {

// Each entry is 10^q * 2^-exponent cut short, with its top bit set.
TEST(PowersOfTenTable, EveryEntryIsThePowerCutShort) {
  for (int q = powers_of_ten::kMinPowerOfTen; q <= powers_of_ten::kMaxPowerOfTen; ++q) {
    const powers_of_ten::Entry& entry = powers_of_ten::kTable[q - powers_of_ten::kMinPowerOfTen];
    const BigUnsigned significand = (BigUnsigned(entry.high) << 64) + BigUnsigned(entry.low);
    ASSERT_EQ(significand.BitLength(), 128) << q;
    // significand <= 10^q * 2^-e < significand + 1, both sides times 2^e and 10^-q.
    BigUnsigned power = BigUnsigned::Power(10, static_cast<unsigned>(std::abs(q)));
    BigUnsigned low = significand;
    BigUnsigned high = significand + BigUnsigned(1);
    BigUnsigned middle = BigUnsigned(1);
    if (q >= 0) {
      middle = power;
    } else {
      low = low * power;
      high = high * power;
    }
    if (entry.exponent >= 0) {
      low = low << entry.exponent;
      high = high << entry.exponent;
    } else {
      middle = middle << -entry.exponent;
    }
    EXPECT_TRUE(low <= middle && middle < high) << "1e" << q;
  }
}

TEST(DecimalConversion, WritesHardCasesAsTheExactValueRounds) {
  struct Case {
    double value;
    int digits;
    Notation notation;
    const char* expected;
  };
  constexpr double kMax = std::numeric_limits<double>::max();
  const Case cases[] = {
      // Exact ties at the 15th digit go to the even digit.
      {123456789012345.5, 15, Notation::kAuto, "123456789012346"},
      {123456789012344.5, 15, Notation::kAuto, "123456789012344"},
      {1000000000000005.0, 15, Notation::kAuto, "1E+15"},
      {1000000000000015.0, 15, Notation::kAuto, "1.00000000000002E+15"},
      {0.125, 2, Notation::kAuto, "0.12"},
      {0.375, 2, Notation::kAuto, "0.38"},
      {2.5, 1, Notation::kScientific, "2E+00"},
      {3.5, 1, Notation::kScientific, "4E+00"},
      // Rounding up a decade, into the exponent form or out of it.
      {999999999999999.5, 15, Notation::kAuto, "1E+15"},
      {9.9999999999999995e-05, 15, Notation::kAuto, "0.0001"},
      {9.999999999999995e22, 15, Notation::kAuto, "1E+23"},
      {9.999999999999995e22, 15, Notation::kEngineering, "100E+21"},
      // The ends of the range.
      {kMax, 15, Notation::kAuto, "1.79769313486232E+308"},
      {kMax, 1, Notation::kScientific, "2E+308"},
      {std::numeric_limits<double>::denorm_min(), 15, Notation::kAuto, "4.94065645841247E-324"},
      {std::numeric_limits<double>::min(), 15, Notation::kAuto, "2.2250738585072E-308"},
      {-std::numeric_limits<double>::min(), 17, Notation::kScientific, "-2.2250738585072014E-308"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, {c.digits, c.notation}), c.expected) << c.expected;
  }
}

TEST(DecimalConversion, ShortestTextIsTheLibrarysForm) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {123456789012345.5, "123456789012345.5"},
      {9.9999999999999995e-05, "9.999999999999999e-05"},
      {9.999999999999995e22, "9.999999999999996e+22"},
      {1e23, "1e+23"},
      // A whole number with zeros after its shortest digits shows every digit.
      {123456789012345680000.0, "123456789012345683968"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {-0.0, "-0"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortestText(c.value), c.expected) << c.expected;
}

TEST(DecimalConversion, ExponentTextIsCsExponentForm) {
  EXPECT_EQ(ExponentText(1.6824999999999999e-05, 3), "1.682e-05");
  EXPECT_EQ(ExponentText(0.0, 3), "0.000e+00");
  EXPECT_EQ(ExponentText(-0.5, 0), "-5e-01");
  EXPECT_EQ(ExponentText(0.125, 1), "1.2e-01");  // a tie, to even
  EXPECT_EQ(ExponentText(9.9996, 3), "1.000e+01");
  EXPECT_EQ(ExponentText(std::numeric_limits<double>::max(), 16), "1.7976931348623157e+308");
}

TEST(DecimalConversion, ReadsHardCasesToTheNearestDouble) {
  struct Case {
    std::string text;
    ReadStatus status;
    double expected;
  };
  const std::string sticky = "9007199254740993." + std::string(900, '0') + "1";
  const Case cases[] = {
      // Half the smallest subnormal is the line between zero and it.
      {"2.4703282292062327e-324", ReadStatus::kOk, 0.0},
      {"2.4703282292062328e-324", ReadStatus::kOk, 0x0.0000000000001p-1022},
      // Half-way above the largest double is the line to out of range.
      {"1.7976931348623158e308", ReadStatus::kOk, std::numeric_limits<double>::max()},
      {"1.7976931348623159e308", ReadStatus::kOutOfRange, 0.0},
      // 2^53 + 1 is a tie; a trace above it, even 900 digits down, is not.
      {"9007199254740993", ReadStatus::kOk, 0x1p+53},
      {"9007199254740993.0000000000000001", ReadStatus::kOk, 0x1.0000000000001p+53},
      {sticky, ReadStatus::kOk, 0x1.0000000000001p+53},
      // Either side of the smallest normal double.
      {"2.2250738585072011e-308", ReadStatus::kOk, 0x0.fffffffffffffp-1022},
      {"2.2250738585072012e-308", ReadStatus::kOk, 0x1p-1022},
      {"7.2057594037927933e16", ReadStatus::kOk, 0x1p+56},
  };
  for (const Case& c : cases) {
    const ReadNumberResult r = ReadNumber(c.text, ".");
    EXPECT_EQ(r.status, c.status) << c.text.substr(0, 40);
    if (c.status == ReadStatus::kOk) {
      EXPECT_EQ(r.value, c.expected) << c.text.substr(0, 40);
    }
  }
}

}  // namespace
}  // namespace kanzaro
