// How kanzaro-convert writes numbers: the significant digits and notation the
// options ask for, in the engine's terms.
#pragma once

#include "cli/options/parsed_options.h"
#include "engine/number_format.h"

namespace kanzaro::cli {

// The number of significant digits of a result and its notation. `automatic`
// (--digits auto) takes the digits the factor can be trusted to, pair by pair.
struct ResultStyle {
  NumberFormat number;
  bool automatic = false;

  bool IsDefault() const { return !automatic && number.IsDefault(); }
};

// --digits and --notation as a style.
ResultStyle ResultStyleOf(const ParsedOptions& options);

}  // namespace kanzaro::cli
