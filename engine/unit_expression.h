// A unit written as a product or quotient of symbols ("kgf/cm^2", "N·s/m²",
// "kg/(m·s)", "mm2/sec"), evaluated exactly to a dimension and a size.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/unit_definitions.h"
#include "engine/unit_symbols.h"

namespace kanzaro {

// One symbol of kUnitSymbols with its prefix and power.
struct UnitFactor {
  int symbol = 0;           // index into kUnitSymbols
  int prefix_exponent = 0;  // of ten; 0 without a prefix
  int power = 1;

  friend bool operator==(const UnitFactor&, const UnitFactor&) = default;
};

// What an expression means: its dimension, its exact size in the coherent SI
// unit of that dimension, and the factors it was written with (merged, in
// symbol order, so that two spellings of one product compare equal).
struct UnitMeaning {
  Dimension dimension;
  ExactQuantity value{BigUnsigned(1), BigUnsigned(1), 0};
  std::vector<UnitFactor> factors;
};

// Same dimension and the same exact size.
bool SameSize(const UnitMeaning& a, const UnitMeaning& b);

enum class ExpressionError {
  kNone,
  kSyntax,          // not a product of symbols ("m//s", "(m", "3 m")
  kUnknownName,     // a factor that is no symbol, prefixed symbol or word
  kCaseAmbiguous,   // no reading in the case written, several sizes ignoring it
  kAmbiguousUnit,   // a symbol that is known but names no one size ("ton")
  kExactAmbiguous,  // several readings of different sizes in the case written
};

struct ExpressionReading {
  ExpressionError error = ExpressionError::kNone;
  UnitMeaning meaning;
  std::string culprit;                // the factor at fault
  std::vector<std::string> readings;  // kCaseAmbiguous, kExactAmbiguous: what it could be
  std::string_view ambiguity;         // kAmbiguousUnit: what the symbol may mean
  bool case_folded = false;           // a factor matched only ignoring ASCII case
};

// Reads `text`, already normalised (cli/names/name_normalization.h): factors joined
// by a space, "*", ".", "-", U+30FB or U+00D7, "/" dividing by everything up to
// the next "/" or ")" (kg/m･s is kg/(m･s), as the catalogue writes it),
// parentheses, and integer powers written "^2", "**2", "2" or "-2" after the
// symbol. A factor is read in the case written when it can be; ignoring ASCII
// case only when every such reading has the same size, so that case never
// changes a size (Mm is a megametre, MPA neither MPa nor mPa).
ExpressionReading ReadUnitExpression(std::string_view text);

// The word's meaning (an expression, or a catalogue spelling such as "degC")
// when `text` is one of kUnitWords: in the case written, else ignoring ASCII case.
std::optional<std::string_view> UnitWordMeaning(std::string_view text);

// A symbol spelled with an SI prefix it never takes ("Mft", "kin", "Grad").
struct ForeignPrefix {
  int symbol;  // index in kUnitSymbols
  std::string_view prefix;
};
std::optional<ForeignPrefix> SymbolWithForeignPrefix(std::string_view name);

// The categories whose units have this dimension, in catalogue order.
std::vector<int> CategoriesOfDimension(const Dimension& dimension);

// The catalogue unit of `category` that has exactly this size: the one whose
// ASCII spelling is written with the same factors if one is (N·m⁻² is N/m2,
// not Pa), else the first in list order. Precondition: a factor category.
std::optional<int> CatalogueUnitOf(int category, const UnitMeaning& meaning);

// The meaning of catalogue unit `unit` of factor category `category`.
UnitMeaning MeaningOf(int category, int unit);

// from's size over to's, rounded once to the nearest double. Precondition:
// the same dimension.
double DefinitionFactor(const UnitMeaning& from, const UnitMeaning& to);

// The dimension as a product of base units ("kg m^-1 s^-2"; "1" for none).
std::string DimensionText(const Dimension& dimension);

// The size in the coherent SI unit, every digit when it ends, else 21
// significant digits and "..." ("100000 kg m^-1 s^-2").
std::string SizeText(const UnitMeaning& meaning);

// Each symbol of the meaning with its definition and source, one a line:
// "bar = 100 kPa (NIST SP 811, B.8)".
std::vector<std::string> FactorDefinitions(const UnitMeaning& meaning);

}  // namespace kanzaro
