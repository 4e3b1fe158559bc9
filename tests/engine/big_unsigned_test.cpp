// The big-integer arithmetic behind the exact factors: carries and borrows across
// limbs, division with its remainder, and rounding of a quotient to a double.
#include "engine/big_unsigned.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace kanzaro {
namespace {

// Most values here are too large for an integer literal, so they are written as decimal text. That
// makes each test depend on FromDecimal as well.
BigUnsigned Big(const std::string& digits) { return BigUnsigned::FromDecimal(digits); }

// Expected values computed independently with Python's integers.
TEST(BigUnsignedTest, AddSubtractAndMultiplyCarryAcrossLimbs) {
  // Differences have no column of their own, because they are checked by taking each operand back
  // out of the sum.
  struct Case {
    const char* name;
    const char* left;
    const char* right;
    const char* sum;
    const char* product;
  };
  // The operands sit on limb limits. 4294967295 is 2^32 - 1, so adding 1 opens a second limb;
  // 79228162514264337593543950335 is 2^96 - 1, three full limbs, and the carry has to run through
  // all of them into a fourth.
  const Case cases[] = {
      {"32-bit limb overflows", "4294967295", "1", "4294967296", "4294967295"},
      {"carry ripples through three limbs", "79228162514264337593543950335", "1",
       "79228162514264337593543950336", "79228162514264337593543950335"},
      {"largest 64-bit values", "18446744073709551615", "18446744073709551615",
       "36893488147419103230", "340282366920938463426481119284349108225"},
      {"zero chunks inside the decimal text", "1000000000000000000", "1000000000",
       "1000000001000000000", "1000000000000000000000000000"},
      {"times zero", "123456789012345678901234567890", "0", "123456789012345678901234567890", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ((Big(c.left) + Big(c.right)).ToDecimal(), c.sum);
    // Both orders are tried because the operands can differ in length, and the longer one may
    // stand on either side.
    EXPECT_EQ((Big(c.right) + Big(c.left)).ToDecimal(), c.sum);
    EXPECT_EQ((Big(c.left) * Big(c.right)).ToDecimal(), c.product);
    // Taking 1 from 2^96 borrows through three zero limbs. The sum is at least as large as either
    // operand, so these differences do not go below zero, which an unsigned number could not hold.
    EXPECT_EQ((Big(c.sum) - Big(c.right)).ToDecimal(), Big(c.left).ToDecimal());
    EXPECT_EQ((Big(c.sum) - Big(c.left)).ToDecimal(), Big(c.right).ToDecimal());
  }
}

TEST(BigUnsignedTest, ShiftsMoveBitsAcrossLimbs) {
  const BigUnsigned one(1);
  // 96 is three whole limbs, while the 95 and 33 below also shift within a limb. (2^96 - 1) >> 33
  // is 2^63 - 1.
  EXPECT_EQ((one << 96).ToDecimal(), "79228162514264337593543950336");
  EXPECT_EQ(((one << 96) >> 95).ToDecimal(), "2");
  EXPECT_EQ((Big("79228162514264337593543950335") >> 33).ToDecimal(), "9223372036854775807");
  EXPECT_EQ((one << 70).BitLength(), 71);
  // Shifting out the last bit must leave a value that counts as zero.
  EXPECT_TRUE((one >> 1).IsZero());
}

TEST(BigUnsignedTest, DivisionGivesQuotientAndRemainder) {
  struct Case {
    const char* name;
    const char* dividend;
    const char* divisor;
    const char* quotient;
    const char* remainder;
  };
  // Divisors of one limb and of several both appear; 1180591620717411303425 is 2^70 + 1. A
  // dividend below the divisor must come back whole as the remainder, with quotient 0.
  const Case cases[] = {
      {"one-limb divisor", "100000000000000000000000000000000000000000000000007", "7",
       "14285714285714285714285714285714285714285714285715", "2"},
      {"many-limb divisor", "100000000000000000000000000000000000000000000000007",
       "100000000000000000003", "999999999999999999970000000000", "90000000007"},
      {"divisor above 2^64", "10000000000000000000000000000000123456789", "1180591620717411303425",
       "8470329472543003390", "798139388616029846039"},
      {"dividend below divisor", "12345", "1180591620717411303425", "0", "12345"},
      {"exact", "340282366920938463426481119284349108225", "18446744073709551615",
       "18446744073709551615", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BigUnsigned::QuotientAndRemainder result =
        BigUnsigned::Divide(Big(c.dividend), Big(c.divisor));
    EXPECT_EQ(result.quotient.ToDecimal(), c.quotient);
    EXPECT_EQ(result.remainder.ToDecimal(), c.remainder);
  }
}

TEST(BigUnsignedTest, GreatestCommonDivisor) {
  const BigUnsigned one(1);
  // 3 * 2^100 and 9 * 2^64 share 2^64 and one factor 3.
  EXPECT_EQ(GreatestCommonDivisor((one << 100) * BigUnsigned(3), (one << 64) * BigUnsigned(9)),
            (one << 64) * BigUnsigned(3));
  // 10^21 has the prime factors 2 and 5 alone, so it shares nothing with the prime 127.
  EXPECT_EQ(GreatestCommonDivisor(Big("1000000000000000000000"), BigUnsigned(127)), one);
}

// Halfway cases go to the even significand; just past halfway goes up.
TEST(BigUnsignedTest, QuotientRoundsToNearestDoubleTiesToEven) {
  const BigUnsigned one(1);
  // From 2^53 on, neighbouring doubles are 2 apart, so an odd integer lies exactly halfway between
  // two of them.
  const BigUnsigned two53 = one << 53;
  struct Case {
    const char* name;
    BigUnsigned numerator;
    BigUnsigned denominator;
    double expected;
  };
  // The rows beside the tie need the remainder of the division. (2 * (2^53 + 1) + 1) / 2 is 2^53 +
  // 1.5 and goes up to 2^53 + 2; with the remainder dropped it would look like the tie 2^53 + 1
  // and go down.
  const Case cases[] = {
      {"exact", BigUnsigned(254), BigUnsigned(10000), 0.0254},
      {"one third", BigUnsigned(1), BigUnsigned(3), 1.0 / 3.0},
      {"one tenth", BigUnsigned(1), BigUnsigned(10), 0.1},
      {"2^53 + 1 ties down to the even 2^53", two53 + one, one, 9007199254740992.0},
      {"2^53 + 3 ties up to the even 2^53 + 4", two53 + BigUnsigned(3), one, 9007199254740996.0},
      {"tie reached through a division", (two53 + one) * BigUnsigned(7), BigUnsigned(7),
       9007199254740992.0},
      {"just past the tie goes up", ((two53 + one) << 1) + one, BigUnsigned(2), 9007199254740994.0},
      {"just below the tie goes down", (two53 << 2) + BigUnsigned(3), BigUnsigned(4),
       9007199254740992.0},
      {"large quotient", Big("1000000000000000000000000000000"), BigUnsigned(7),
       1.4285714285714285e+29},
      {"many limbs both sides", (one << 70) + BigUnsigned(12345), Big("12157665459056928801"),
       97.10676977362641},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compared for equality without a tolerance, since being off by one last bit is the very error
    // looked for.
    EXPECT_EQ(RoundQuotientToDouble(c.numerator, c.denominator), c.expected);
  }
}

}  // namespace
}  // namespace kanzaro
