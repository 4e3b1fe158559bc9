// An exact quantity written the way unit definitions give it: a product of whole
// powers of positive integers and of pi, built at compile time from decimals such
// as "0.0254" and the operators *, / and Pow.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace kanzaro {

class ExactValue {
 public:
  struct Term {
    std::uint64_t base = 1;
    int power = 0;
  };
  static constexpr std::size_t kMaxTerms = 8;

  // A positive integer; implicit so that definitions read "231 * Cube(kInch)".
  constexpr ExactValue(std::uint64_t integer = 1) {  // NOLINT(google-explicit-constructor)
    if (integer == 0) throw std::invalid_argument("an exact value is positive");
    Multiply(integer, 1);
  }

  // A positive decimal written with digits and at most one point, e.g. "0.45359237".
  static consteval ExactValue Decimal(std::string_view text) {
    std::uint64_t mantissa = 0;
    int decimals = 0;
    bool seen_point = false;
    bool seen_digit = false;
    for (const char c : text) {
      if (c == '.' && !seen_point) {
        seen_point = true;
      } else if (c >= '0' && c <= '9') {
        if (mantissa > (UINT64_MAX - 9) / 10) throw std::invalid_argument("too many digits");
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        seen_digit = true;
        if (seen_point) ++decimals;
      } else {
        throw std::invalid_argument("not a plain decimal");
      }
    }
    if (!seen_digit) throw std::invalid_argument("not a plain decimal");
    ExactValue value(mantissa);
    value.Multiply(10, -decimals);
    return value;
  }

  static constexpr ExactValue Pi() {
    ExactValue value;
    value.pi_power_ = 1;
    return value;
  }

  constexpr std::span<const Term> Terms() const { return {terms_.data(), term_count_}; }
  constexpr int PiPower() const { return pi_power_; }

  friend constexpr ExactValue operator*(ExactValue left, const ExactValue& right) {
    for (const Term& term : right.Terms()) left.Multiply(term.base, term.power);
    left.pi_power_ += right.pi_power_;
    return left;
  }
  friend constexpr ExactValue operator/(ExactValue left, const ExactValue& right) {
    for (const Term& term : right.Terms()) left.Multiply(term.base, -term.power);
    left.pi_power_ -= right.pi_power_;
    return left;
  }
  friend constexpr ExactValue Pow(const ExactValue& value, int exponent) {
    ExactValue result;
    for (const Term& term : value.Terms()) result.Multiply(term.base, term.power * exponent);
    result.pi_power_ = value.pi_power_ * exponent;
    return result;
  }
  friend constexpr ExactValue Square(const ExactValue& value) { return Pow(value, 2); }
  friend constexpr ExactValue Cube(const ExactValue& value) { return Pow(value, 3); }

 private:
  // Equal bases share one term, so a quotient such as kFoot / kFoot leaves none.
  constexpr void Multiply(std::uint64_t base, int power) {
    if (base == 1 || power == 0) return;
    for (std::size_t i = 0; i < term_count_; ++i) {
      if (terms_[i].base != base) continue;
      terms_[i].power += power;
      if (terms_[i].power == 0) {
        terms_[i] = terms_[term_count_ - 1];
        --term_count_;
      }
      return;
    }
    if (term_count_ == kMaxTerms) throw std::length_error("too many terms in an exact value");
    terms_[term_count_++] = Term{base, power};
  }

  std::array<Term, kMaxTerms> terms_{};
  std::size_t term_count_ = 0;
  int pi_power_ = 0;
};

}  // namespace kanzaro
