// What a FROM or TO name means when it is no catalogue spelling: an
// expression of symbols, a word, or a name in another case, read by its size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/unit_expression.h"

namespace kanzaro::cli {

// A pressure marked as gauge (above the local atmosphere) or absolute.
enum class PressureReference : std::uint8_t { kNone, kGauge, kAbsolute };

struct UnitNameMeaning {
  enum class Kind {
    kCatalogue,   // exactly a catalogue unit: `category` and `unit`
    kDefinition,  // a size of `category` that no catalogue unit has
    kError,       // `error` says why (without "error: ")
  };
  Kind kind = Kind::kError;
  int category = -1;
  int unit = -1;
  UnitMeaning meaning;  // kDefinition, and kCatalogue in a factor category
  std::string error;
  bool unknown = false;  // kError: no reading at all, so that names near it may be suggested
  // A pressure named with a suffix: G, (G), gauge, A, (A), abs, (abs); psig, psia.
  PressureReference reference = PressureReference::kNone;
};

// The record word for a reference: "gauge", "absolute" or empty. Inline:
// every record asks.
inline std::string_view ReferenceWord(PressureReference reference) {
  switch (reference) {
    case PressureReference::kGauge:
      return "gauge";
    case PressureReference::kAbsolute:
      return "absolute";
    case PressureReference::kNone:
      break;
  }
  return "";
}

// The meaning of `name`, made once per name (the last few thousand names are
// kept), so that a file repeating an expression on every line reads it once.
// The case rule: a spelling in the case written wins; a name matches ignoring
// ASCII case only when every reading so found has the same size (Mm is a
// megametre, never mm; MPA is refused, being MPa or mPa).
std::shared_ptr<const UnitNameMeaning> MeaningOfUnitName(std::string_view name);

// The conversion factor from one meaning to another of the same category, by
// their exact definitions rounded once.
double DefinitionFactorOf(const UnitNameMeaning& from, const UnitNameMeaning& to);

}  // namespace kanzaro::cli
