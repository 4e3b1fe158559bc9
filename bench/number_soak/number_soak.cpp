// A differential soak of the engine's number reader and writer against the
// C++ library's std::from_chars / std::to_chars: every text the engine writes
// and every value it reads must be the library's, byte for byte and bit for
// bit. Not a unit test: it runs ten million values or more when asked to.
//
//   number_soak [count] [seed]   about `count` values in each class (default 1000000)
//
// Prints one line per class and the first mismatches; exits 1 on any.
// The writers: WriteNumber, FormatNumber (1 to 17 digits, every notation),
// ExponentText and ShortestText; the reader: ReadNumber.
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/category_list.h"
#include "engine/factor_table.h"
#include "engine/number_format.h"
#include "engine/number_text.h"
#include "engine/unit_definitions.h"

namespace {

using kanzaro::Notation;
using kanzaro::NumberFormat;

// ---- The library's texts, in the layouts the engine has always written.

std::string LibraryGeneral(double value, int digits) {
  if (value == 0.0) return "0";
  std::array<char, 64> buffer;
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, digits);
  if (ec != std::errc()) return "?";
  std::string text(buffer.data(), end);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

// Scientific or engineering: the library's digits without trailing zeros,
// then "E", a sign and at least two exponent digits.
std::string LibraryExponentForm(double value, int digits, Notation notation) {
  if (value == 0.0) return "0E+00";
  std::array<char, 64> buffer;
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, digits - 1);
  if (ec != std::errc()) return "?";
  const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  const std::size_t mark = text.find('e');
  std::string figures;
  for (const char c : text.substr(0, mark)) {
    if (c >= '0' && c <= '9') figures += c;
  }
  while (figures.size() > 1 && figures.back() == '0') figures.pop_back();
  int exponent = 0;
  const std::string_view exponent_text = text.substr(mark + 1);
  std::from_chars(exponent_text.data() + (exponent_text[0] == '+' ? 1 : 0),
                  exponent_text.data() + exponent_text.size(), exponent);
  std::size_t integer = 1;
  if (notation == Notation::kEngineering) {
    const int remainder = ((exponent % 3) + 3) % 3;
    exponent -= remainder;
    integer += static_cast<std::size_t>(remainder);
  }
  std::string out = value < 0 ? "-" : "";
  if (figures.size() <= integer) {
    out += figures;
    out.append(integer - figures.size(), '0');
  } else {
    out += figures.substr(0, integer);
    out += '.';
    out += figures.substr(integer);
  }
  const int magnitude = std::abs(exponent);
  out += exponent < 0 ? "E-" : "E+";
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

std::string LibraryScientific(double value, int decimals) {
  std::array<char, 64> buffer;
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, decimals);
  if (ec != std::errc()) return "?";
  return std::string(buffer.data(), end);
}

std::string LibraryShortest(double value) {
  std::array<char, 64> buffer;
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (ec != std::errc()) return "?";
  return std::string(buffer.data(), end);
}

// ---- The comparison.

struct Tally {
  const char* name;
  std::uint64_t values = 0;
  std::uint64_t mismatches = 0;
};

constexpr std::uint64_t kMismatchesShown = 5;  // a class

void Mismatch(Tally& tally, const char* what, double value, const std::string& ours,
              const std::string& library) {
  if (tally.mismatches++ < kMismatchesShown) {
    std::printf("MISMATCH %s %s: %a  engine \"%s\"  library \"%s\"\n", tally.name, what, value,
                ours.c_str(), library.c_str());
  }
}

void CompareText(Tally& tally, const char* what, double value, const std::string& ours,
                 const std::string& library) {
  if (ours != library) Mismatch(tally, what, value, ours, library);
}

// The engine's reader against from_chars on one text.
void CompareRead(Tally& tally, std::string_view text) {
  double library = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), library);
  const kanzaro::ReadNumberResult ours = kanzaro::ReadNumber(text, ".");
  const std::string shown_text(text);
  if (ec == std::errc::result_out_of_range) {
    // The library tells neither the sign nor the side: an overflow is out of
    // range, an underflow a zero.
    const bool zero = ours.status == kanzaro::ReadStatus::kOk && ours.value == 0.0;
    if (ours.status != kanzaro::ReadStatus::kOutOfRange && !zero) {
      Mismatch(tally, "read (range)", ours.value, shown_text, "out of range");
    }
    return;
  }
  if (ec != std::errc() || end != text.data() + text.size()) {
    Mismatch(tally, "read (library refused)", 0.0, shown_text, "refused");
    return;
  }
  if (ours.status != kanzaro::ReadStatus::kOk ||
      std::bit_cast<std::uint64_t>(ours.value) != std::bit_cast<std::uint64_t>(library)) {
    Mismatch(tally, "read", library, shown_text, LibraryShortest(ours.value));
  }
}

// Every writer on one value, and the reader on the texts the library writes.
void CompareValue(Tally& tally, double value, std::mt19937_64& random) {
  ++tally.values;
  CompareText(tally, "WriteNumber", value, kanzaro::WriteNumber(value, "."),
              LibraryGeneral(value, 15));
  const int digits = static_cast<int>(random() % 17) + 1;
  CompareText(tally, "auto", value, kanzaro::FormatNumber(value, {digits, Notation::kAuto}),
              LibraryGeneral(value, digits));
  const Notation notation = random() % 2 == 0 ? Notation::kScientific : Notation::kEngineering;
  CompareText(tally, "exponent form", value, kanzaro::FormatNumber(value, {digits, notation}),
              LibraryExponentForm(value, digits, notation));
  CompareText(tally, "ExponentText", value, kanzaro::ExponentText(value, digits - 1),
              LibraryScientific(value, digits - 1));
  const std::string shortest = LibraryShortest(value);
  CompareText(tally, "ShortestText", value, kanzaro::ShortestText(value), shortest);
  CompareRead(tally, shortest);
  CompareRead(tally, LibraryGeneral(value, 15));
  CompareRead(tally, LibraryExponentForm(value, 17, Notation::kScientific));
}

// A value and its neighbours a few steps either way.
void CompareAround(Tally& tally, double value, std::mt19937_64& random) {
  double below = value;
  double above = value;
  CompareValue(tally, value, random);
  for (int step = 0; step < 2; ++step) {
    below = std::nextafter(below, -std::numeric_limits<double>::infinity());
    above = std::nextafter(above, std::numeric_limits<double>::infinity());
    if (std::isfinite(below)) CompareValue(tally, below, random);
    if (std::isfinite(above)) CompareValue(tally, above, random);
  }
}

double Signed(double value, std::mt19937_64& random) { return random() % 2 == 0 ? value : -value; }

double ReadLibrary(const std::string& text) {
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// A typed decimal: 1 to 8 digits, the point somewhere, as a user writes them.
std::string TypedDecimal(std::mt19937_64& random) {
  const int digits = static_cast<int>(random() % 8) + 1;
  std::string text;
  for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + random() % 10);
  const auto point = static_cast<std::size_t>(random() % (digits + 1));
  if (point < text.size()) text.insert(point, 1, '.');
  return text;
}

// Random digit texts for the reader alone: long mantissas, far exponents,
// leading zeros.
std::string RandomNumberText(std::mt19937_64& random) {
  std::string text = random() % 2 == 0 ? "-" : "";
  text.append(static_cast<std::size_t>(random() % 4), '0');
  const int digits = static_cast<int>(random() % 40) + 1;
  const int point = random() % 2 == 0 ? static_cast<int>(random() % (digits + 1)) : -1;
  for (int i = 0; i < digits; ++i) {
    if (i == point) text += '.';
    text += static_cast<char>('0' + random() % 10);
  }
  if (point == digits) text += '.';
  if (random() % 3 != 0) {
    text += 'e';
    text += std::to_string(static_cast<int>(random() % 700) - 350);
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261220;
  std::mt19937_64 random(seed);
  std::array<Tally, 10> tallies = {{{"random bits"},
                                    {"log-uniform"},
                                    {"factor x typed"},
                                    {"subnormal"},
                                    {"powers of ten"},
                                    {"decade round-up"},
                                    {"form switch"},
                                    {"15th-digit tie"},
                                    {"digit ties 1-17"},
                                    {"reader texts"}}};

  for (std::uint64_t i = 0; i < count; ++i) {
    double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) CompareValue(tallies[0], value, random);
  }
  std::uniform_real_distribution<double> log_exponent(-330.0, 308.0);
  for (std::uint64_t i = 0; i < count; ++i) {
    const double value = std::pow(10.0, log_exponent(random));
    if (std::isfinite(value) && value != 0.0)
      CompareValue(tallies[1], Signed(value, random), random);
  }
  {
    std::uint64_t done = 0;
    while (done < count) {
      for (int c = 0; c < kanzaro::kFactorCategoryCount && done < count; ++c) {
        const kanzaro::FactorTable& table = kanzaro::FactorTableOf(c);
        for (int from = 0; from < table.Size() && done < count; ++from) {
          for (int to = 0; to < table.Size() && done < count; ++to, ++done) {
            const double factor =
                random() % 2 == 0 ? table.Row(from)[to] : kanzaro::ExactFactor(c, from, to);
            const double typed = ReadLibrary(TypedDecimal(random));
            CompareValue(tallies[2], Signed(typed * factor, random), random);
          }
        }
      }
    }
  }
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t fraction = random() >> (12 + random() % 52);
    if (fraction != 0)
      CompareValue(tallies[3], Signed(std::bit_cast<double>(fraction), random), random);
  }
  for (std::uint64_t i = 0; i < count / 5; ++i) {
    const int exponent = static_cast<int>(i % 633) - 324;
    CompareAround(tallies[4], ReadLibrary("1e" + std::to_string(exponent)), random);
  }
  for (std::uint64_t i = 0; i < count / 5; ++i) {
    const int exponent = static_cast<int>(random() % 630) - 322;
    const char* const mantissa = i % 2 == 0 ? "9.99999999999999e" : "9.999999999999995e";
    CompareAround(tallies[5], ReadLibrary(mantissa + std::to_string(exponent)), random);
  }
  {
    // Where the plain form gives way to the exponent form, for every digit count.
    static const char* const kSwitches[] = {
        "1e-5", "1e-4",   "9.9999999999999995e-5", "1e15", "999999999999999.5", "1e16",
        "1e17", "99999.5"};
    for (std::uint64_t i = 0; i < count / 5; ++i) {
      const double base = ReadLibrary(kSwitches[i % std::size(kSwitches)]);
      const double value =
          i % 16 == 0 ? base : base * std::pow(10.0, static_cast<double>(i % 16) - 8);
      CompareAround(tallies[6], Signed(value, random), random);
    }
  }
  // Exact ties: r * 2^-t with r odd has r * 5^t as its digits, ending in 5;
  // with 16 of them it is a tie at the 15th digit.
  auto tie = [&](int digits_after_rounding) {
    const int t = static_cast<int>(random() % 22) + 1;
    const double low = std::pow(10.0, digits_after_rounding) / std::pow(5.0, t);
    const double high = low * 10.0;
    const auto r_low = static_cast<std::uint64_t>(std::ceil(low));
    const auto r_high = static_cast<std::uint64_t>(high);
    if (r_high <= r_low || r_low >= (std::uint64_t{1} << 53)) return 0.0;
    std::uint64_t r =
        r_low + random() % (std::min<std::uint64_t>(r_high, std::uint64_t{1} << 53) - r_low);
    r |= 1;
    return std::ldexp(static_cast<double>(r), -t);
  };
  for (std::uint64_t i = 0; i < count / 5; ++i) {
    // Sixteen-digit integers ending in 5, and fractional ties.
    double value =
        i % 2 == 0 ? static_cast<double>((random() % 800000000000000 + 100000000000000) * 10 + 5)
                   : tie(15);
    if (value != 0.0) CompareAround(tallies[7], Signed(value, random), random);
  }
  for (std::uint64_t i = 0; i < count / 5; ++i) {
    const double value = tie(static_cast<int>(random() % 17));
    if (value != 0.0) CompareAround(tallies[8], Signed(value, random), random);
  }
  for (std::uint64_t i = 0; i < count; ++i) {
    ++tallies[9].values;
    CompareRead(tallies[9], RandomNumberText(random));
  }

  std::uint64_t mismatches = 0;
  for (const Tally& tally : tallies) {
    std::printf("%-16s %12llu values %8llu mismatches\n", tally.name,
                static_cast<unsigned long long>(tally.values),
                static_cast<unsigned long long>(tally.mismatches));
    mismatches += tally.mismatches;
  }
  std::printf("%s\n", mismatches == 0 ? "identical" : "DIFFERENT");
  return mismatches == 0 ? 0 : 1;
}
