// The options' digits and notation in the engine's terms.
#include "cli/output_format.h"

namespace kanzaro::cli {

// A digit count passes to the engine unchanged, so a difference between the two ranges stops the
// build.
static_assert(kMinDigits == kMinSignificantDigits && kMaxDigits == kMaxSignificantDigits,
              "the option's range is the engine's");

ResultStyle ResultStyleOf(const ParsedOptions& options) {
  ResultStyle style;
  // The count is copied only for kCount. It is 0 for the other kinds, which keep the engine's
  // default digits; a count of 6 gives digits 6 with automatic false.
  if (options.digits.kind == DigitsChoice::Kind::kCount) style.number.digits = options.digits.count;
  style.automatic = options.digits.kind == DigitsChoice::Kind::kAuto;
  switch (options.notation) {
    case Notation::kAuto:
      style.number.notation = kanzaro::Notation::kAuto;
      break;
    case Notation::kScientific:
      style.number.notation = kanzaro::Notation::kScientific;
      break;
    case Notation::kEngineering:
      style.number.notation = kanzaro::Notation::kEngineering;
      break;
  }
  return style;
}

}  // namespace kanzaro::cli
