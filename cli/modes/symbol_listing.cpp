// The symbol table as text.
#include "cli/modes/symbol_listing.h"

#include <array>
#include <string>

#include "cli/messages.h"
#include "cli/output/table_output.h"
#include "engine/unit_expression.h"

namespace kanzaro::cli {
namespace {

// Writes the symbol table in one of two shapes: records through TableOutput, one row a symbol, or
// plain text, which also lists the prefixes and the unit words that the records leave out. These
// column names pair by position with `values` in WriteSymbolList, so a change of order here needs
// the same change there.
constexpr std::array<std::string_view, 7> kFields = {
    "symbol", "name", "dimension", "si_value", "definition", "source", "prefixes"};

// The width counts bytes, and longer text is kept whole: "km" padded to 8 gains six spaces.
std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded;
}

std::string_view PrefixWord(Prefixes prefixes) {
  switch (prefixes) {
    case Prefixes::kAll:
      return "all";
    case Prefixes::kSubmultiples:
      return "submultiples";
    case Prefixes::kNone:
      break;
  }
  return "none";
}

}  // namespace

void WriteSymbolList(std::ostream& out, OutputFormat format) {
  if (format != OutputFormat::kPlain) {
    TableOutput table(format, kFields, out);
    for (std::size_t i = 0; i < std::size(kUnitSymbols); ++i) {
      const UnitSymbol& s = kUnitSymbols[i];
      // The table row gives no number here; the SI value comes from reading the symbol itself as a
      // unit expression.
      const UnitMeaning meaning = ReadUnitExpression(s.symbol).meaning;
      // `values` holds only views, so this string and the next need names that outlive the call to
      // Row.
      const std::string dimension = DimensionText(s.dimension);
      const std::string value =
          s.ambiguity.empty() ? ExpansionOf(meaning.value, 21) : std::string();
      // An ambiguous symbol leaves si_value empty and explains itself in the definition column
      // instead.
      const std::string_view definition = s.ambiguity.empty() ? s.definition : s.ambiguity;
      const std::array<std::string_view, kFields.size()> values = {
          s.symbol, s.name, dimension, value, definition, s.source, PrefixWord(s.prefixes)};
      table.Row(values);
    }
    return;
  }
  out << Message(MessageId::kSymbolsHeading);
  for (const UnitSymbol& s : kUnitSymbols) {
    std::string line = "  " + Padded(s.symbol, 8) + std::string(s.name);
    if (s.ambiguity.empty()) {
      line += " = " + std::string(s.definition);
      if (!s.source.empty()) line += " (" + std::string(s.source) + ")";
    } else {
      line += std::string(Message(MessageId::kSymbolNotASize)) + std::string(s.ambiguity);
    }
    if (s.prefixes == Prefixes::kAll) line += Message(MessageId::kSymbolPrefixes);
    if (s.prefixes == Prefixes::kSubmultiples) {
      line += Message(MessageId::kSymbolSubmultiplePrefixes);
    }
    out << line << '\n';
  }
  out << Message(MessageId::kSymbolsPrefixesHeading);
  for (const UnitPrefix& prefix : kUnitPrefixes) {
    // An exponent of 3 prints as "=1e3" after its symbol; all prefixes share one line.
    out << ' ' << prefix.symbol << "=1e" << prefix.exponent;
  }
  out << '\n' << Message(MessageId::kSymbolsWordsHeading);
  for (const UnitWord& word : kUnitWords) {
    out << "  " << word.word << " = " << word.means << '\n';
  }
}

}  // namespace kanzaro::cli
