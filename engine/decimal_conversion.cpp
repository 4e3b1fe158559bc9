// A fast path with one 64x128-bit multiply by a power of ten from a table,
// which knows the exact product to within the table's cut: it answers only when
// that margin cannot change the rounding, and otherwise leaves the case to an
// exact path in big integers.
#include "engine/decimal_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "engine/big_unsigned.h"
#include "engine/digit_chunks.h"
#include "engine/powers_of_ten_table.h"

namespace kanzaro {
namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

constexpr int kSignificandBits = 53;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << (kSignificandBits - 1);
constexpr int kMinBinaryExponent = -1074;  // of the last significand bit of a subnormal
constexpr int kMaxBinaryExponent = 971;    // of the last significand bit of the largest
// 10^q is exact in the table for these q: 5^q fits in 128 bits.
constexpr int kLastExactPower = 55;

// A decimal with more significant digits than this rounds as its first ones
// followed by a non-zero digit when any of the rest is non-zero: no half-way
// point between two doubles has more than 767 significant digits.
constexpr std::size_t kMaxExactDigits = 800;

// 192 bits, least significant word first.
struct Uint192 {
  std::array<std::uint64_t, 4> words{};  // the fourth is always 0, for Bits64
};

Uint192 Multiply(std::uint64_t factor, const powers_of_ten::Entry& power) {
  const Uint128 low = static_cast<Uint128>(factor) * power.low;
  const Uint128 high = static_cast<Uint128>(factor) * power.high;
  const Uint128 middle = (low >> 64) + static_cast<std::uint64_t>(high);
  Uint192 product;
  product.words[0] = static_cast<std::uint64_t>(low);
  product.words[1] = static_cast<std::uint64_t>(middle);
  product.words[2] =
      static_cast<std::uint64_t>(high >> 64) + static_cast<std::uint64_t>(middle >> 64);
  return product;
}

// Bits [shift, shift + 64) of x; 0 <= shift < 192.
inline std::uint64_t Bits64(const Uint192& x, int shift) {
  const auto bits = static_cast<unsigned>(shift);
  const std::size_t word = bits / 64;
  const Uint128 pair = (static_cast<Uint128>(x.words[word + 1]) << 64) | x.words[word];
  return static_cast<std::uint64_t>(pair >> (bits % 64));
}

// Whether x mod 2^count is not zero; 0 < count < 192.
inline bool LowBitsNonZero(const Uint192& x, int count) {
  const auto bits = static_cast<unsigned>(count);
  const std::size_t whole = bits / 64;
  const std::uint64_t mask = (std::uint64_t{1} << (bits % 64)) - 1;
  std::uint64_t below = x.words[whole] & mask;
  for (std::size_t word = 0; word < whole; ++word) below |= x.words[word];
  return below != 0;
}

const powers_of_ten::Entry& PowerEntry(int exponent) {
  return powers_of_ten::kTable[exponent - powers_of_ten::kMinPowerOfTen];
}

enum class Rounding { kDown, kUp, kUndecided };

// How the number above the lowest `fraction_bits` bits of `product` rounds,
// ties to even. The true value exceeds the product by less than
// 2^(fraction_bits - 64) of its last bits, or not at all when `exact`.
inline Rounding Decide(const Uint192& product, int fraction_bits, bool exact, bool odd) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  const std::uint64_t top = Bits64(product, fraction_bits - 64);
  // The margin adds less than one to `top`, with any carry from the bits below.
  if (top < kHalf - 1) return Rounding::kDown;
  if (top > kHalf) return Rounding::kUp;
  const bool rest = LowBitsNonZero(product, fraction_bits - 64);
  if (top == kHalf && rest) return Rounding::kUp;
  if (!exact) return Rounding::kUndecided;
  if (top == kHalf - 1) return Rounding::kDown;
  return odd ? Rounding::kUp : Rounding::kDown;  // an exact tie
}

// floor(n * log10(2)) for |n| < 2620.
int FloorLog10Pow2(int n) { return (n * 315653) >> 20; }

// The bits of one type as another of the same size. std::bit_cast would do,
// but the C++ library of emscripten's WebAssembly build has none.
template <class To, class From>
To BitsAs(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

// A finite, non-zero |value| as significand * 2^exponent, 2^52 <= significand < 2^53.
struct Binary {
  std::uint64_t significand;
  int exponent;
};

Binary Decompose(double value) {
  const std::uint64_t bits = BitsAs<std::uint64_t>(value);
  const std::uint64_t fraction = bits & (kHiddenBit - 1);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  if (biased != 0) return {fraction | kHiddenBit, biased - 1075};
  const int shift = std::countl_zero(fraction) - 11;
  return {fraction << shift, kMinBinaryExponent - shift};
}

// Precondition: significand < 2^53, and exponent == kMinBinaryExponent when
// significand < 2^52; kMinBinaryExponent <= exponent <= kMaxBinaryExponent.
double Compose(std::uint64_t significand, int exponent) {
  if (significand < kHiddenBit) return BitsAs<double>(significand);
  const auto biased = static_cast<std::uint64_t>(exponent + 1075);
  return BitsAs<double>((biased << 52) | (significand & (kHiddenBit - 1)));
}

BigUnsigned TimesPowerOfTwo(const BigUnsigned& value, int exponent) {
  return exponent > 0 ? value << exponent : value;
}

BigUnsigned TimesPowerOfTen(const BigUnsigned& value, long long exponent) {
  return exponent > 0 ? value * BigUnsigned::Power(10, static_cast<unsigned>(exponent)) : value;
}

// Whether to round a quotient up: ties to even.
bool RoundsUp(const BigUnsigned& remainder, const BigUnsigned& divisor, bool odd) {
  const std::strong_ordering half = (remainder << 1) <=> divisor;
  return half > 0 || (half == 0 && odd);
}

// The exact path: value = significand * 2^exponent, and the first digit's
// power of ten at most `guess` + 1 and at least `guess`.
RoundedDecimal RoundToDigitsExactly(Binary binary, int digits, int guess) {
  const BigUnsigned significand(binary.significand);
  int first = guess + 1;
  for (;;) {
    const int scale = digits - 1 - first;
    const BigUnsigned numerator =
        TimesPowerOfTen(TimesPowerOfTwo(significand, binary.exponent), scale);
    const BigUnsigned denominator =
        TimesPowerOfTen(TimesPowerOfTwo(BigUnsigned(1), -binary.exponent), -scale);
    const auto [quotient, remainder] = BigUnsigned::Divide(numerator, denominator);
    if (quotient < BigUnsigned(kPowersOfTen[static_cast<std::size_t>(digits - 1)])) {
      --first;
      continue;
    }
    std::uint64_t rounded = quotient.ToUint64();
    if (remainder.IsZero()) return {rounded, first, 0};
    if (!RoundsUp(remainder, denominator, (rounded & 1) != 0)) return {rounded, first, -1};
    if (++rounded == kPowersOfTen[static_cast<std::size_t>(digits)]) {
      rounded = kPowersOfTen[static_cast<std::size_t>(digits - 1)];
      ++first;
    }
    return {rounded, first, 1};
  }
}

// The exact path of the reader: digits * 10^exponent, digits without leading
// zeros, at most kMaxExactDigits + 1 of them, and exponent within the range
// where the value may be a finite non-zero double.
double DigitsToDoubleExactly(std::string_view digits, long long exponent) {
  const BigUnsigned integer = BigUnsigned::FromDecimal(digits);
  const BigUnsigned numerator = TimesPowerOfTen(integer, exponent);
  const BigUnsigned denominator = TimesPowerOfTen(BigUnsigned(1), -exponent);
  // The power of two of the value's leading bit.
  int leading = numerator.BitLength() - denominator.BitLength();
  const bool below =
      leading >= 0 ? (denominator << leading) > numerator : denominator > (numerator << -leading);
  if (below) --leading;
  if (leading > kMaxBinaryExponent + kSignificandBits - 1) {
    return std::numeric_limits<double>::infinity();
  }
  int binary = std::max(leading - (kSignificandBits - 1), kMinBinaryExponent);
  const BigUnsigned divisor = TimesPowerOfTwo(denominator, binary);
  const auto [quotient, remainder] =
      BigUnsigned::Divide(TimesPowerOfTwo(numerator, -binary), divisor);
  std::uint64_t significand = quotient.ToUint64();
  if (RoundsUp(remainder, divisor, (significand & 1) != 0)) ++significand;
  if (significand == 2 * kHiddenBit) {
    significand = kHiddenBit;
    ++binary;
  }
  if (binary > kMaxBinaryExponent) return std::numeric_limits<double>::infinity();
  return Compose(significand, binary);
}

}  // namespace

std::uint64_t PowerOfTen(int n) { return kPowersOfTen[static_cast<std::size_t>(n)]; }

int DigitCount(std::uint64_t value) {
  int count = 1;
  while (count < 20 && value >= kPowersOfTen[static_cast<std::size_t>(count)]) ++count;
  return count;
}

void WriteFixedDigits(std::uint64_t value, int count, char* out) {
  std::array<char, 24> chunks;
  const int chunk_count = (count + 7) / 8;
  WriteDigitChunks(value, chunk_count, chunks.data());
  std::memcpy(out, chunks.data() + 8 * chunk_count - count, static_cast<std::size_t>(count));
}

int WriteDigits(std::uint64_t value, char* out) {
  const int count = DigitCount(value);
  WriteFixedDigits(value, count, out);
  return count;
}

RoundedDecimal RoundToDigits(double value, int digits) {
  const Binary binary = Decompose(value);
  const std::uint64_t lowest = kPowersOfTen[static_cast<std::size_t>(digits - 1)];
  const std::uint64_t limit = kPowersOfTen[static_cast<std::size_t>(digits)];
  // The first digit's power of ten is `guess` or one more.
  const int guess = FloorLog10Pow2(binary.exponent + kSignificandBits - 1);
  for (int first = guess; first <= guess + 1; ++first) {
    const int scale = digits - 1 - first;
    const powers_of_ten::Entry& power = PowerEntry(scale);
    const bool exact = scale >= 0 && scale <= kLastExactPower;
    const Uint192 product = Multiply(binary.significand, power);
    // The scaled value is product * 2^-fraction_bits, below 10^(digits + 1).
    const int fraction_bits = -(binary.exponent + power.exponent);
    std::uint64_t rounded = Bits64(product, fraction_bits);
    // At or beyond 10^digits the first digit is one power up; one just below
    // it may be the margin short of it, and rounds up to it all the same.
    if (rounded >= limit) continue;
    // Below 10^(digits-1) only by the margin: a power of ten itself.
    if (rounded < lowest) break;
    switch (Decide(product, fraction_bits, exact, (rounded & 1) != 0)) {
      case Rounding::kUndecided:
        return RoundToDigitsExactly(binary, digits, guess);
      case Rounding::kDown:
        return {rounded, first, -1};
      case Rounding::kUp:
        if (++rounded == limit) return {lowest, first + 1, 1};
        return {rounded, first, 1};
    }
  }
  return RoundToDigitsExactly(binary, digits, guess);
}

double DecimalToDouble(std::uint64_t significand, long long exponent) {
  if (significand == 0) return 0.0;
  double exactly = 0.0;
  if (decimal_conversion_detail::ExactProduct(significand, exponent, exactly)) return exactly;
  // significand < 10^20: beyond these the value is surely zero or infinite.
  if (exponent < powers_of_ten::kMinPowerOfTen) return 0.0;
  if (exponent > 309) return std::numeric_limits<double>::infinity();
  const int scale = static_cast<int>(exponent);
  const int shift = std::countl_zero(significand);
  const powers_of_ten::Entry& power = PowerEntry(scale);
  const Uint192 product = Multiply(significand << shift, power);
  const int fraction_bits = (product.words[2] >> 63 != 0 ? 192 : 191) - kSignificandBits;
  std::uint64_t rounded = Bits64(product, fraction_bits);
  int binary = fraction_bits + power.exponent - shift;
  const bool exact = scale >= 0 && scale <= kLastExactPower;
  const Rounding rounding = Decide(product, fraction_bits, exact, (rounded & 1) != 0);
  if (binary < kMinBinaryExponent || rounding == Rounding::kUndecided) {
    std::array<char, 20> digits;
    const int count = WriteDigits(significand, digits.data());
    return DigitsToDoubleExactly(std::string_view(digits.data(), static_cast<std::size_t>(count)),
                                 exponent);
  }
  if (rounding == Rounding::kUp && ++rounded == 2 * kHiddenBit) {
    rounded = kHiddenBit;
    ++binary;
  }
  if (binary > kMaxBinaryExponent) return std::numeric_limits<double>::infinity();
  return Compose(rounded, binary);
}

double DigitsToDouble(std::string_view digits, long long exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return 0.0;
  digits.remove_prefix(first);
  const std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<long long>(digits.size() - 1 - last);
  digits = digits.substr(0, last + 1);
  if (digits.size() <= 19) {
    std::uint64_t significand = 0;
    for (const char c : digits)
      significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
    return DecimalToDouble(significand, exponent);
  }
  const long long leading = exponent + static_cast<long long>(digits.size()) - 1;
  if (leading > 309) return std::numeric_limits<double>::infinity();
  if (leading < -326) return 0.0;
  if (digits.size() <= kMaxExactDigits) return DigitsToDoubleExactly(digits, exponent);
  // The last digit kept is followed by non-zero ones (the text ends in one).
  std::string kept(digits.substr(0, kMaxExactDigits));
  kept += '1';
  return DigitsToDoubleExactly(
      kept, exponent + static_cast<long long>(digits.size() - kMaxExactDigits) - 1);
}

}  // namespace kanzaro
