// The options' digits and notation in the engine's terms.
#include "cli/output/result_style.h"

namespace kanzaro::cli {

ResultStyle ResultStyleOf(const ParsedOptions& options) {
  ResultStyle style;
  if (options.digits.kind == DigitsChoice::Kind::kCount) style.number.digits = options.digits.count;
  style.automatic = options.digits.kind == DigitsChoice::Kind::kAuto;
  style.number.notation = options.notation;
  return style;
}

}  // namespace kanzaro::cli
