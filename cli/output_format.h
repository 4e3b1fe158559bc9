// How kanzaro-convert writes what it prints: as text for a reader (plain) or
// as records for a program (TSV, CSV, JSON Lines), and how it writes numbers.
#pragma once

#include <optional>
#include <string_view>

#include "engine/number_format.h"

namespace kanzaro::cli {

enum class OutputFormat { kPlain, kTsv, kCsv, kJson };

// The number of significant digits of a result and its notation. `automatic`
// (--digits auto) takes the digits the factor can be trusted to, pair by pair.
struct ResultStyle {
  NumberFormat number;
  bool automatic = false;

  bool IsDefault() const { return !automatic && number.IsDefault(); }
};

// The option values as a user spells them: "plain", "tsv", "csv", "json";
// "auto", "sci", "eng"; "auto" or 1 to 17. nullopt for anything else.
std::optional<OutputFormat> OutputFormatNamed(std::string_view name);
std::optional<Notation> NotationNamed(std::string_view name);
// Sets `style.automatic` or `style.number.digits`; false when the text is neither.
bool SetDigits(std::string_view text, ResultStyle& style);

}  // namespace kanzaro::cli
