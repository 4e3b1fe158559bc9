// --list-symbols: the symbol table unit expressions are read with, and the
// words for units.
#pragma once

#include <ostream>

#include "cli/output/result_style.h"

namespace kanzaro::cli {

// Plain: one line a symbol, "SYMBOL  NAME = DEFINITION (SOURCE)", with
// "[prefixes]" or "[submultiple prefixes]" where SI prefixes apply, then the prefixes, then one
// line a word, "WORD = MEANING". In the other formats: one record a symbol (symbol, name,
// dimension, value in SI units, definition, source, prefixes: all, submultiples or none) after a
// header for TSV and CSV.
void WriteSymbolList(std::ostream& out, OutputFormat format = OutputFormat::kPlain);

}  // namespace kanzaro::cli
