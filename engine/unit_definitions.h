// Each unit's exact value in the coherent SI unit of its category, and the
// conversion factors that follow from those values without rounding until the end.
// Temperature is converted by formulas and has no definitions here.
#pragma once

#include <string>

#include "engine/big_unsigned.h"
#include "engine/factor_table.h"

namespace kanzaro {

// An exact positive quantity: numerator / denominator * pi^pi_power, not
// necessarily in lowest terms.
struct ExactQuantity {
  BigUnsigned numerator;
  BigUnsigned denominator;
  int pi_power = 0;
};

// An exact value as a fraction.
ExactQuantity QuantityOf(const ExactValue& value);

// The decimal expansion of a quantity, every digit when it ends, else cut
// after `significant` significant digits and marked "..." (pi as an interval).
std::string ExpansionOf(const ExactQuantity& quantity, int significant);

// The value of one unit in the SI unit of its category (CategoryData::si_unit).
// Preconditions: a factor category and a unit within it.
ExactQuantity ExactValueOf(int category, int unit);

// The exact factor from one unit to another, before any rounding.
// Preconditions as for ExactFactor.
ExactQuantity ExactRatioOf(int category, int from, int to);

// quantity rounded once to the nearest double, ties to even. pi is carried as an
// interval of 100 decimals; NaN if the two ends of the interval round apart.
double RoundToNearest(const ExactQuantity& quantity);

// The ratio of the two units' exact values, rounded once to the nearest double
// (ties to even). Preconditions as for FactorTableOf(category).Row(from)[to].
double ExactFactor(int category, int from, int to);

// The same shape as FactorTableOf(category), holding the exact factors. Built on
// first use, once, safely from any thread. Precondition: as FactorTableOf.
const FactorTable& ExactFactorTableOf(int category);

// The exact ratio of two units as text: a terminating decimal in full
// ("0.3048", "9702"), otherwise a fraction in lowest terms ("1/86400"); where pi
// enters, always a fraction with pi in its place ("pi/180", "200/pi").
// Preconditions as for ExactFactor.
std::string ExactRatioText(int category, int from, int to);

// ExactRatioText for any quantity.
std::string RatioText(const ExactQuantity& ratio);

// The decimal expansion of the exact ratio, every digit when it ends, else cut
// (not rounded) after `significant` significant digits and marked "...".
// Preconditions as for ExactFactor.
std::string ExactRatioDigits(int category, int from, int to, int significant);

// The unit's definition in words, the way a reader checks it against its source:
// "1 US gal = 231 in3 = 0.003785411784 m3". The value in the SI unit carries
// every digit when its decimal expansion ends; otherwise it shows 21 significant
// digits followed by "...". Preconditions: a factor category and a unit within it.
std::string DefinitionText(int category, int unit);

}  // namespace kanzaro
