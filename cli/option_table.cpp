// The rows of kanzaro-convert's option table and the figures its texts name.
#include "cli/option_table.h"

#include <algorithm>

#include "cli/line_reader.h"
#include "cli/text_fields.h"
#include "cli/unit_messages.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {
namespace {

// Sets of modes are bit masks with one bit from ModeBit for each mode, so they combine with | and
// a row can list several modes in its one goes-with field.
constexpr ModeSet kConversionModes = ModeBit(Mode::kConvert) | ModeBit(Mode::kBatch);
// The modes whose output --format and --encoding apply to: the two conversions and the four that
// print tables or explanations. Help and version are left out. A new mode that prints records has
// to be added here before those two options go with it.
constexpr ModeSet kOutputModes = kConversionModes | ModeBit(Mode::kExplain) |
                                 ModeBit(Mode::kAudit) | ModeBit(Mode::kList) |
                                 ModeBit(Mode::kListSymbols);

// The words of each choice, in the order of their enumerators.
constexpr std::string_view kDigitsWords[] = {"auto"};
// A word's position is its enumerator's value: "eng" stands third, at index 2, and
// Notation::kEngineering is 2. Inserting a word in the middle therefore shifts the meaning of
// those after it unless the enum changes alike.
constexpr std::string_view kNotationWords[] = {"auto", "sci", "eng"};
constexpr std::string_view kFormatWords[] = {"plain", "tsv", "csv", "json"};
constexpr std::string_view kEncodingWords[] = {"utf-8", "utf-8-bom", "cp932"};
// Ties each list's length to its last enumerator: three notation words need kEngineering to be 2,
// four format words need kJson to be 3. Only the length is checked; two words swapped still
// compile, so their order must be kept by hand.
static_assert(std::size(kNotationWords) == static_cast<std::size_t>(Notation::kEngineering) + 1);
static_assert(std::size(kFormatWords) == static_cast<std::size_t>(OutputFormat::kJson) + 1);
static_assert(std::size(kEncodingWords) == static_cast<std::size_t>(Encoding::kCp932) + 1);

// clang-format off
constexpr OptionSpec kOptions[] = {
    {OptionId::kHelp, "--help", 'h', OptionKind::kMode, Mode::kHelp, "", {}, "", 0,
     "--help takes no arguments",
     "Print a summary of the usage and exit."},
    {OptionId::kVersion, "--version", 'V', OptionKind::kMode, Mode::kVersion, "", {}, "", 0,
     "--version takes no arguments",
     "Print the version and exit."},
    {OptionId::kList, "--list", '\0', OptionKind::kMode, Mode::kList, "", {}, "[CATEGORY]", 0,
     "--list takes at most a CATEGORY",
     "Print every category and unit, or those of CATEGORY, with the index, the ASCII "
     "spelling, the display text and the other spellings each unit is known by."},
    {OptionId::kBatch, "--batch", '\0', OptionKind::kMode, Mode::kBatch, "", {}, "", 0,
     "--batch takes no arguments",
     "Read CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE lines from standard input and write one line "
     "for each. A line of three fields, FROM<TAB>TO<TAB>VALUE, takes its category from FROM "
     "as the arguments do."},
    {OptionId::kExplain, "--explain", '\0', OptionKind::kMode, Mode::kExplain, "", {},
     "[CATEGORY] FROM TO", 0,
     "--explain takes CATEGORY FROM TO",
     "Print the listed factor, its mirror TO -> FROM as listed and their product, the exact "
     "factor (the shortest text that reads back as its double) and the exact ratio itself "
     "(pi/180), the deviation (listed - exact) / exact, the digits a result can be trusted to "
     "(as --digits auto takes them), and the definitions of the two units; for temperature "
     "the steps of the formula."},
    {OptionId::kAudit, "--audit", '\0', OptionKind::kMode, Mode::kAudit, "", {}, "", 0,
     "--audit takes no arguments",
     "Print a header line and one TSV line for each of the {pairs} ordered pairs of units of "
     "the factor categories, in catalogue order: category, from, to (ASCII spellings), listed "
     "factor, exact factor and deviation, as --explain writes them. With --format csv or "
     "json, the same fields as CSV or JSON."},
    {OptionId::kExact, "--exact", '\0', OptionKind::kFlag, Mode::kConvert, "", {}, "",
     kConversionModes,
     "--exact goes with CATEGORY FROM TO [VALUE...] or with --batch",
     "Convert with the exact ratio of the two units' definitions, rounded once to a double, "
     "instead of the listed factor. Output, error lines and exit statuses are as without it."},
    {OptionId::kAll, "--all", '\0', OptionKind::kFlag, Mode::kConvert, "", {}, "",
     ModeBit(Mode::kConvert),
     "--all goes with [CATEGORY] FROM VALUE...",
     "Convert each VALUE into every unit of its category, in catalogue order, each result "
     "with its unit's name: --all [CATEGORY] FROM VALUE..."},
    {OptionId::kDigits, "--digits", '\0', OptionKind::kDigits, Mode::kConvert, "N|auto",
     kDigitsWords, "", kConversionModes | ModeBit(Mode::kExplain),
     "--digits takes N ({min_digits} to {max_digits}) or auto",
     "Significant digits of the results, {min_digits} to {max_digits} (default 15, as the "
     "window shows); auto shows the digits the factor can be trusted to: the most, at most "
     "15, in which the listed and the exact factor agree (15 for an exact factor, with "
     "--exact and for temperature)."},
    {OptionId::kNotation, "--notation", '\0', OptionKind::kChoice, Mode::kConvert,
     "auto|sci|eng", kNotationWords, "", kConversionModes | ModeBit(Mode::kExplain),
     "--notation takes auto, sci or eng",
     "How results are written: auto as the window writes them, sci always with an exponent, "
     "eng with exponents that are multiples of 3."},
    {OptionId::kFormat, "--format", '\0', OptionKind::kChoice, Mode::kConvert,
     "plain|tsv|csv|json", kFormatWords, "", kOutputModes,
     "--format takes plain, tsv, csv or json",
     "Write plain result lines, or one record a line as TSV, CSV (RFC 4180) or JSON, each "
     "with the request, the result and a status: category, from, to, value, result, status "
     "(ok or error) and message, still one line for each input line and no header. --list, "
     "--audit and --explain write a header line first in TSV and CSV."},
    {OptionId::kEncoding, "--encoding", '\0', OptionKind::kChoice, Mode::kConvert,
     "utf-8|utf-8-bom|cp932", kEncodingWords, "", kOutputModes,
     "--encoding takes utf-8, utf-8-bom or cp932",
     "The encoding of standard input and output: UTF-8, UTF-8 with a byte-order mark written "
     "once (for Excel), or CP932, as Japanese Windows writes files. A byte-order mark at the "
     "start of the input is skipped under every one."},
    {OptionId::kListSymbols, "--list-symbols", '\0', OptionKind::kMode, Mode::kListSymbols, "", {},
     "", 0,
     "--list-symbols takes no arguments",
     "Print the symbols FROM and TO may be written in beyond the catalogue's names (SI and "
     "other units, each with its definition and source, and whether SI prefixes apply), the "
     "prefixes, and the words read as units (plurals, Japanese names)."},
};

// Each row is a form of the command line and a note on it, the note empty where the form says
// enough. Nothing ties these rows to kOptions, so a new mode needs its form added here by hand.
constexpr UsageForm kUsageForms[] = {
    {"CATEGORY FROM TO VALUE...", ""},
    {"CATEGORY FROM TO", "one VALUE a line from standard input"},
    {"FROM TO [VALUE...]", "when FROM names the unit of one category"},
    {"--batch", "CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE lines"},
    {"--exact CATEGORY FROM TO [VALUE...]", "exact factors"},
    {"--exact --batch", ""},
    {"--all [CATEGORY] FROM VALUE...", "every unit of the category"},
    {"--explain CATEGORY FROM TO", ""},
    {"--list [CATEGORY]", ""},
    {"--list-symbols", "the symbols of unit expressions"},
    {"--audit | --help | --version", ""},
};
// clang-format on

constexpr bool RowsInIdOrder() {
  // Compares each row's position with its id and stops at the first mismatch. With --list and
  // --batch swapped, row 2 would carry the id of value 3 and the result would be false.
  for (std::size_t i = 0; i < std::size(kOptions); ++i) {
    if (static_cast<std::size_t>(kOptions[i].id) != i) return false;
  }
  return true;
}
// Evaluated while compiling, so a row out of place stops the build; otherwise Option would quietly
// hand out another option's row.
static_assert(RowsInIdOrder(), "Option(id) indexes the table by its id");
// The order check alone cannot notice a row missing from the end: without --list-symbols the other
// twelve are still in order, yet Option(OptionId::kListSymbols) would index past the array.
static_assert(std::size(kOptions) == kOptionCount, "kOptionCount names the last id");

}  // namespace

// The span views a constant array that lives as long as the program, so pointers and references to
// its rows can be kept.
std::span<const OptionSpec> Options() { return kOptions; }

// Matches the whole name, dashes included and case as written. "--form" does not find "--format",
// and "--format=csv" finds nothing until the caller has cut off the "=" and what follows.
const OptionSpec* FindOption(std::string_view name) {
  const auto* it = std::find_if(std::begin(kOptions), std::end(kOptions),
                                [name](const OptionSpec& spec) { return spec.name == name; });
  // The search over a plain array yields a pointer to the row itself, so it can be returned as it
  // is; only the end position has to become null, which callers must test for.
  return it == std::end(kOptions) ? nullptr : it;
}

// Takes the letter without its dash, and case counts: 'V' finds --version, 'v' finds nothing.
const OptionSpec* FindShortOption(char short_name) {
  const auto* it =
      std::find_if(std::begin(kOptions), std::end(kOptions), [short_name](const OptionSpec& spec) {
        // Rows with no short form hold '\0'. Without the first test, a search for '\0' would
        // return the first of them, --list, instead of null.
        return spec.short_name != '\0' && spec.short_name == short_name;
      });
  return it == std::end(kOptions) ? nullptr : it;
}

// Indexes directly with no search and no range check, which the two assertions above make
// possible. The id must be a real enumerator, not a number cast to one.
const OptionSpec& Option(OptionId id) { return kOptions[static_cast<std::size_t>(id)]; }

std::span<const UsageForm> UsageForms() { return kUsageForms; }

// The table's texts are constants, so they carry names in braces where a limit belongs, and the
// numbers are filled in here from the constants the program uses. Changing kMaxDigits thus changes
// the --digits help and its usage error together. A text shown without passing through here would
// still show the braces.
std::string ExpandFigures(std::string_view text) {
  // The rows above use only the pairs and the two digit limits; the line length and the unit-name
  // rules are offered for other texts passed in.
  const TextField figures[] = {
      {"{pairs}", std::to_string(UnitCatalogue::kFactorPairCount)},
      {"{min_digits}", std::to_string(kMinDigits)},
      {"{max_digits}", std::to_string(kMaxDigits)},
      {"{line_bytes}", std::to_string(LineReader::kMaxLineBytes)},
      {"{unit_name_rules}", std::string(kUnitNameRulesText)},
  };
  // None of the inserted values contains a braced name of its own, so the order of the fields does
  // not affect the result.
  return FillFields(text, figures);
}

}  // namespace kanzaro::cli
