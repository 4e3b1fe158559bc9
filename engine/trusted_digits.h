// How many significant digits of a converted result the factor behind it can be
// trusted to.
#pragma once

#include "engine/conversion.h"

namespace kanzaro {

// The largest N, at most 15, for which the listed factor (the table's digits)
// and the exact ratio, each rounded half away from zero to N significant
// digits, agree (US gal -> m3: 0.003785011 and 0.003785411784 agree to 4). 15 for a listed factor
// that is the exact one, for the exact factors themselves and for temperature, whose formulas are
// exact. Preconditions: a category of the catalogue and two of its units.
int TrustedDigits(int category, int from, int to, FactorSource factors);

}  // namespace kanzaro
