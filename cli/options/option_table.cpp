// The rows of kanzaro-convert's option table and the figures its texts name.
#include "cli/options/option_table.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "cli/id_ordered_rows.h"
#include "cli/input/line_reader.h"
#include "cli/messages.h"
#include "cli/names/unit_messages.h"
#include "cli/text_fields.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {
namespace {

constexpr ModeSet kConversionModes = ModeBit(Mode::kConvert) | ModeBit(Mode::kBatch);
// Unlike kOutputModes this takes in kHelp and kVersion, so --lang and --line-ends can be given
// with them too. The set is spelled out bit by bit: a new mode joins it only when it is added
// here, and until then the options marked kAllModes do not list it in `goes_with`.
constexpr ModeSet kAllModes = ModeBit(Mode::kConvert) | ModeBit(Mode::kBatch) |
                              ModeBit(Mode::kExplain) | ModeBit(Mode::kAudit) |
                              ModeBit(Mode::kList) | ModeBit(Mode::kListSymbols) |
                              ModeBit(Mode::kHelp) | ModeBit(Mode::kVersion);
// The modes that --format and --encoding go with: the conversions and the four listings, without
// --help and --version.
constexpr ModeSet kOutputModes = kConversionModes | ModeBit(Mode::kExplain) |
                                 ModeBit(Mode::kAudit) | ModeBit(Mode::kList) |
                                 ModeBit(Mode::kListSymbols);

// The words of each choice, in the order of their enumerators.
constexpr std::string_view kDigitsWords[] = {"auto"};
// StoreWord turns a word's position straight into the enumerator: "eng" is at position 2, which is
// Notation::kEngineering. Reordering the words here without the enumerators would store the wrong
// choice.
constexpr std::string_view kNotationWords[] = {"auto", "sci", "eng"};
constexpr std::string_view kFormatWords[] = {"plain", "tsv", "csv", "json"};
constexpr std::string_view kEncodingWords[] = {"utf-8", "utf-8-bom", "cp932"};
constexpr std::string_view kInputFormatWords[] = {"tsv", "csv"};
constexpr std::string_view kLineEndWords[] = {"lf", "crlf"};
// These checks compare counts only, 3 words against kEngineering + 1 here, so a new last
// enumerator without a word stops the build, while swapped words pass. kDigitsWords needs no such
// check, because StoreDigitsWord ignores the position.
static_assert(std::size(kNotationWords) == static_cast<std::size_t>(Notation::kEngineering) + 1);
static_assert(std::size(kFormatWords) == static_cast<std::size_t>(OutputFormat::kJson) + 1);
static_assert(std::size(kEncodingWords) == static_cast<std::size_t>(Encoding::kCp932) + 1);
static_assert(std::size(kInputFormatWords) == static_cast<std::size_t>(InputFormat::kCsv) + 1);
// kLanguageWords is declared in the header, but it is checked here with the rest since the --lang
// row stores its position as a Language.
static_assert(std::size(kLanguageWords) == static_cast<std::size_t>(Language::kJapanese) + 1);
static_assert(std::size(kLineEndWords) == static_cast<std::size_t>(LineEnds::kCrlf) + 1);

// How a row records what was given: a flag's presence, or the enumerator at
// the position of the word given.
template <typename T>
struct StoredType {
  using type = T;
};
// A position cannot be cast directly to a std::optional of an enumeration, so this unwraps the
// field's type first. StoreWord casts to the enumeration, and the assignment then makes the
// optional hold a value, which keeps "not given" distinct from the first enumerator.
template <typename T>
struct StoredType<std::optional<T>> {
  using type = T;
};
// The field is a template argument, so each instance is an ordinary function that fits
// OptionSpec::store, and a row can name its field without code of its own.
template <auto field>
void StoreWord(ParsedOptions& options, std::size_t word) {
  using Field = std::remove_cvref_t<decltype(options.*field)>;
  // The cast does not check its range: `word` must be a position in the row's `choices`, and those
  // must be in the order of the field's enumerators.
  options.*field = static_cast<typename StoredType<Field>::type>(word);
}
// The unnamed position is there only to fit the signature of `store`; whatever is passed for it
// has no effect.
template <auto field>
void StoreFlag(ParsedOptions& options, std::size_t) {
  options.*field = true;
}
// --digits' one word, auto; a count the parser stores itself.
void StoreDigitsWord(ParsedOptions& options, std::size_t) {
  // The whole choice is replaced, not just its kind, so a count stored earlier does not stay
  // beside kAuto.
  options.digits = {DigitsChoice::Kind::kAuto, 0};
}

// The operands of the modes and of --all. FROM TO may go without CATEGORY
// when FROM names a unit of one category (ResolveOperands).
constexpr Operand kConversionOperands[] = {{OperandKind::kCategory, true},
                                           {OperandKind::kFrom},
                                           {OperandKind::kTo},
                                           {OperandKind::kValue, true, true}};
// There is no TO, as each unit of the category is a target. VALUE is needed here, unlike in a
// plain conversion: LeastOperands gives 2 (FROM and one VALUE), and MostOperands gives nullopt
// because VALUE repeats.
constexpr Operand kAllOperands[] = {
    {OperandKind::kCategory, true}, {OperandKind::kFrom}, {OperandKind::kValue, false, true}};
// With no VALUE in the list, CountFits accepts 2 or 3 operands: FROM TO, or CATEGORY FROM TO.
constexpr Operand kExplainOperands[] = {
    {OperandKind::kCategory, true}, {OperandKind::kFrom}, {OperandKind::kTo}};
// A single optional operand, so 0 or 1 fits. ModeMisuse in option_texts.cpp looks for just this
// shape to word its error as "takes at most a CATEGORY".
constexpr Operand kListOperands[] = {{OperandKind::kCategory, true}};

// clang-format off
constexpr OptionSpec kOptions[] = {
    {OptionId::kHelp, "--help", 'h', OptionKind::kMode, Mode::kHelp, {}, {}, 0,
     nullptr,
     "Print a summary of the usage and exit.",
     "使い方の概要を表示して終わります。"},
    {OptionId::kVersion, "--version", 'V', OptionKind::kMode, Mode::kVersion, {}, {}, 0,
     nullptr,
     "Print the version and exit.",
     "版数を表示して終わります。"},
    {OptionId::kList, "--list", '\0', OptionKind::kMode, Mode::kList, {}, kListOperands, 0,
     nullptr,
     "Print every category and unit, or those of CATEGORY, with the index, the ASCII "
     "spelling, the display text and the other spellings each unit is known by.",
     "すべての分類と単位、または CATEGORY の単位を、番号、ASCII の綴り、表示名、各単位の別名とともに表示します。"},
    {OptionId::kBatch, "--batch", '\0', OptionKind::kMode, Mode::kBatch, {}, {}, 0,
     nullptr,
     "Read CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE lines from standard input and write one line "
     "for each. A line of three fields, FROM<TAB>TO<TAB>VALUE, takes its category from FROM "
     "as the arguments do.",
     "標準入力から CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE の行を読み、各行に一行を書きます。"
     "FROM<TAB>TO<TAB>VALUE の三つの欄の行は、引数と同じく FROM から分類を決めます。"},
    {OptionId::kExplain, "--explain", '\0', OptionKind::kMode, Mode::kExplain, {}, kExplainOperands, 0,
     nullptr,
     "Print the listed factor, its mirror TO -> FROM as listed and their product, the exact "
     "factor (the shortest text that reads back as its double) and the exact ratio itself "
     "(pi/180), the deviation (listed - exact) / exact, the digits a result can be trusted to "
     "(as --digits auto takes them), and the definitions of the two units; for temperature "
     "the steps of the formula.",
     "表の係数、その逆向き TO -> FROM の表の係数と両者の積、正確な係数（その倍精度値として読み戻せる最短の文字列）と正確な比そのもの（pi/180）、偏差（表の値 - 正確な値）/ 正確な値、結果を信頼できる桁数（--digits auto と同じ）、二つの単位の定義を表示します。温度では式の手順を表示します。"},
    {OptionId::kAudit, "--audit", '\0', OptionKind::kMode, Mode::kAudit, {}, {}, 0,
     nullptr,
     "Print a header line and one TSV line for each of the {pairs} ordered pairs of units of "
     "the factor categories, in catalogue order: category, from, to (ASCII spellings), listed "
     "factor, exact factor and deviation, as --explain writes them. With --format csv or "
     "json, the same fields as CSV or JSON.",
     "見出し行と、係数で換算する分類の単位の順序対 {pairs} 組それぞれの TSV の行を、カタログの順に表示します：分類、変換元、変換先（ASCII の綴り）、表の係数、正確な係数、偏差（--explain と同じ書き方）。--format csv または json では同じ欄を CSV または JSON で書きます。"},
    {OptionId::kExact, "--exact", '\0', OptionKind::kFlag, Mode::kConvert, {}, {}, kConversionModes,
     StoreFlag<&ParsedOptions::exact>,
     "Convert with the exact ratio of the two units' definitions, rounded once to a double, "
     "instead of the listed factor. Output, error lines and exit statuses are as without it.",
     "表の係数の代わりに、二つの単位の定義の正確な比を一度だけ倍精度に丸めて換算します。出力、エラー行、終了ステータスは --exact なしと同じです。"},
    {OptionId::kAll, "--all", '\0', OptionKind::kFlag, Mode::kConvert, {}, kAllOperands, ModeBit(Mode::kConvert),
     StoreFlag<&ParsedOptions::all>,
     "Convert each VALUE into every unit of its category, in catalogue order, each result "
     "with its unit's name: --all {operands}",
     "各 VALUE をその分類のすべての単位へ、カタログの順に換算し、各結果に単位の名前を添えます：--all {operands}"},
    {OptionId::kDigits, "--digits", '\0', OptionKind::kDigits, Mode::kConvert, kDigitsWords, {}, kConversionModes,
     StoreDigitsWord,
     "Significant digits of the results, {min_digits} to {max_digits} (default 15, as the "
     "window shows); auto shows the digits the factor can be trusted to: the most, at most "
     "15, in which the listed and the exact factor agree (15 for an exact factor, with "
     "--exact and for temperature). Not with --explain, which shows each factor with all its "
     "digits.",
     "結果の有効数字の桁数、{min_digits} から {max_digits}（既定は画面と同じ 15）。auto は係数を信頼できる桁数を示します：表の係数と正確な係数が一致する最大の桁数で、15 まで（正確な係数、--exact、温度では 15）。--explain はすべての桁で係数を示すので、ともには使えません。"},
    {OptionId::kNotation, "--notation", '\0', OptionKind::kChoice, Mode::kConvert, kNotationWords, {}, kConversionModes,
     StoreWord<&ParsedOptions::notation>,
     "How results are written: auto as the window writes them, sci always with an exponent, "
     "eng with exponents that are multiples of 3. Not with --explain.",
     "結果の書き方：auto は画面と同じ、sci は常に指数つき、eng は指数を 3 の倍数にします。--explain とともには使えません。"},
    {OptionId::kFormat, "--format", '\0', OptionKind::kChoice, Mode::kConvert, kFormatWords, {}, kOutputModes,
     StoreWord<&ParsedOptions::format>,
     "Write plain result lines, or one record a line as TSV, CSV (RFC 4180) or JSON, each "
     "with the request, the result and a status: category, from, to, value, result, status "
     "(ok or error) and message, still one line for each input line and no header. --list, "
     "--audit and --explain write a header line first in TSV and CSV. In TSV and CSV a text "
     "that starts with =, +, - or @ and is no number gets a leading ', so that a spreadsheet "
     "keeps it as text.",
     "結果だけの行、または一行に一レコードの TSV、CSV（RFC 4180）、JSON を書きます。レコードには要求、結果、状態が入ります：category、from、to、value、result、status（ok か error）、message。入力の各行に一行のままで、見出し行はありません。--list、--audit、--explain は TSV と CSV で最初に見出し行を書きます。TSV と CSV では、=、+、-、@ で始まり数値でない文字列の前に ' を付け、表計算ソフトが文字列のまま扱うようにします。"},
    {OptionId::kEncoding, "--encoding", '\0', OptionKind::kChoice, Mode::kConvert, kEncodingWords, {}, kOutputModes,
     StoreWord<&ParsedOptions::encoding>,
     "The encoding of standard input and output: UTF-8 (the default; on Japanese Windows, output "
     "to a pipe or a file is CP932 unless the system's code page is UTF-8, and standard error "
     "follows standard output), UTF-8 with a byte-order mark written "
     "once (for Excel; not with --format json), or CP932, as Japanese Windows writes files, "
     "with 0x5C the backslash and \\u00A5 in JSON for the yen sign. A byte-order mark at the "
     "start of the input is skipped under every one.",
     "標準入力と標準出力の文字コード：UTF-8（既定。日本語版 Windows では、システムのコード ページが UTF-8 でなければパイプやファイルへの出力は CP932 で、標準エラーは標準出力に従います）、一度だけバイト順マークを書く UTF-8（Excel 向け。--format json では書きません）、または日本語版 Windows がファイルに書く CP932（0x5C はバックスラッシュ、JSON では円記号を \\u00A5 と書きます）。入力の先頭のバイト順マークはどれでも読み飛ばします。"},
    {OptionId::kListSymbols, "--list-symbols", '\0', OptionKind::kMode, Mode::kListSymbols, {}, {}, 0,
     nullptr,
     "Print the symbols FROM and TO may be written in beyond the catalogue's names (SI and "
     "other units, each with its definition and source, and whether SI prefixes apply), the "
     "prefixes, and the words read as units (plurals, Japanese names).",
     "カタログの名前のほかに FROM と TO に書ける記号（SI とその他の単位、それぞれの定義と出典、SI 接頭語がつくかどうか）、接頭語、単位として読む語（複数形、日本語の名前）を表示します。"},
    {OptionId::kInputFormat, "--input-format", '\0', OptionKind::kChoice, Mode::kConvert, kInputFormatWords, {}, ModeBit(Mode::kBatch),
     StoreWord<&ParsedOptions::input_format>,
     "The lines --batch reads: TAB-separated (the default) or CSV (RFC 4180: commas, fields "
     "in quotes with doubled quotes, CRLF), as spreadsheets save them; a CSV record is one "
     "line. With --header and without this option the header line decides: CSV when it has "
     "a comma and no TAB.",
     "--batch が読む行：TAB 区切り（既定）か、表計算ソフトが保存する CSV（RFC 4180：カンマ、二重にした引用符を含む引用符付きの欄、CRLF）。CSV のレコードは一行です。--header があってこのオプションがないときは、見出し行で決めます：TAB がなくカンマがあれば CSV です。"},
    {OptionId::kHeader, "--header", '\0', OptionKind::kFlag, Mode::kConvert, {}, {}, ModeBit(Mode::kBatch),
     StoreFlag<&ParsedOptions::header>,
     "The first line of --batch input names its columns: category (分類), from (変換元), to "
     "(変換先) and value (値 or 数値), in any order and any case, and any other columns, which "
     "TSV, CSV and JSON records carry after their own fields. Every line has the header's "
     "number of fields. TSV and CSV output starts with its own header line for it.",
     "--batch の入力の最初の行が列の名前です：category（分類）、from（変換元）、to（変換先）、value（値 または 数値）を任意の順で、英字の大小を問わずに書き、ほかの列は TSV、CSV、JSON のレコードが自分の欄のあとに運びます。どの行も見出し行と同じ数の欄を持ちます。TSV と CSV の出力は、そのための見出し行で始まります。"},
    {OptionId::kLang, "--lang", '\0', OptionKind::kChoice, Mode::kConvert, kLanguageWords, {}, kAllModes,
     StoreWord<&ParsedOptions::language>,
     "The language of messages and of --help: English or Japanese. Without it, the user's: "
     "Japanese when LC_ALL, LC_MESSAGES or LANG (the first that is set) starts with ja, on "
     "Windows when the user's display language is Japanese; English otherwise.",
     "メッセージと --help の言語：英語か日本語。指定しないときは利用者の言語です：LC_ALL、LC_MESSAGES、LANG（設定されている最初のもの）が ja で始まるとき、Windows では利用者の表示言語が日本語のときに日本語、それ以外は英語です。"},
    {OptionId::kLineEnds, "--line-ends", '\0', OptionKind::kChoice, Mode::kConvert, kLineEndWords, {}, kAllModes,
     StoreWord<&ParsedOptions::line_ends>,
     "The line ends of standard output and standard error: LF or CR LF. Without it, those of "
     "the platform: LF, and CR LF on Windows (a Windows console takes either).",
     "標準出力と標準エラーの行末：LF か CR LF。指定しないときはプラットフォームのもの：LF、Windows では CR LF です（Windows のコンソールはどちらでも表示します）。"},
};

// OperandBit gives 1 for kCategory and 8 for kValue, so the first form below has `given` 9 and
// shows both operands without brackets.
constexpr OperandKinds kCategory = OperandBit(OperandKind::kCategory);
constexpr OperandKinds kValues = OperandBit(OperandKind::kValue);

// These forms also feed the usage errors: FormsWith looks up each flag here, so a flag that stands
// in no form outside brackets would get an error with nothing after "goes with". `option_count`
// must equal the number of options written. Unfilled places in the array are zero, which is
// OptionId::kHelp, so a count too high would show a stray --help, and one too low would drop an
// option from the end.
constexpr UsageForm kUsageForms[] = {
    {.given = kCategory | kValues},
    {.given = kCategory, .left_out = kValues,
     .note = "one VALUE a line from standard input", .note_ja = "標準入力から一行に一つの VALUE"},
    {.left_out = kCategory,
     .note = "when FROM names the unit of one category", .note_ja = "FROM が一つの分類の単位のとき"},
    {.options = {{{OptionId::kBatch}}}, .option_count = 1,
     .note = "CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE lines", .note_ja = "CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE の行"},
    {.options = {{{OptionId::kBatch}, {OptionId::kHeader}, {OptionId::kInputFormat, "csv", true}}},
     .option_count = 3, .note = "a table with a header line", .note_ja = "見出し行のある表"},
    {.options = {{{OptionId::kExact}}}, .option_count = 1, .given = kCategory,
     .note = "exact factors", .note_ja = "正確な係数"},
    {.options = {{{OptionId::kExact}, {OptionId::kBatch}}}, .option_count = 2},
    {.options = {{{OptionId::kAll}}}, .option_count = 1,
     .note = "every unit of the category", .note_ja = "分類のすべての単位"},
    {.options = {{{OptionId::kExplain}}}, .option_count = 1},
    {.options = {{{OptionId::kList}}}, .option_count = 1},
    {.options = {{{OptionId::kListSymbols}}}, .option_count = 1,
     .note = "the symbols of unit expressions", .note_ja = "単位の式の記号"},
    {.options = {{{OptionId::kAudit}, {OptionId::kHelp}, {OptionId::kVersion}}}, .option_count = 3,
     .alternatives = true},
};
// clang-format on

static_assert(RowsInIdOrder(kOptions), "Option(id) indexes the table by its id");
// Option indexes the table without a bounds check and relies on both assertions: the order check
// puts each row at its id, and this one makes sure the last ids have rows as well. kLineEnds is
// 16, so there must be 17 rows.
static_assert(std::size(kOptions) == kOptionCount, "kOptionCount names the last id");

}  // namespace

// The span views a constant with static storage, so it and the row pointers handed out below stay
// valid for the whole run.
std::span<const OptionSpec> Options() { return kOptions; }

// The name must match in full, with its dashes: "--digits" is found, but neither "digits", "--dig"
// nor "--digits=5" is. A caller has to split off an attached value before asking.
const OptionSpec* FindOption(std::string_view name) {
  const auto* it = std::find_if(std::begin(kOptions), std::end(kOptions),
                                [name](const OptionSpec& spec) { return spec.name == name; });
  return it == std::end(kOptions) ? nullptr : it;
}

const OptionSpec* FindShortOption(char short_name) {
  const auto* it =
      std::find_if(std::begin(kOptions), std::end(kOptions), [short_name](const OptionSpec& spec) {
        // Rows without a short name hold '\0'. Without the first test, a lookup of '\0' would
        // return --list, the first such row, instead of nullptr.
        return spec.short_name != '\0' && spec.short_name == short_name;
      });
  return it == std::end(kOptions) ? nullptr : it;
}

// The cast assumes a real enumerator from kHelp to kLineEnds; a value outside that range would
// read past the table.
const OptionSpec& Option(OptionId id) { return kOptions[static_cast<std::size_t>(id)]; }

OperandList ConversionOperands() { return kConversionOperands; }

// A mode option wins wherever it stands among the options given, so the loop can return on the
// first one but must keep looking after it finds a flag. For --all followed by --batch the result
// is the --batch row. FormText calls this too, so the synopsis shows operands by the same rule.
const OptionSpec* OperandRow(std::span<const OptionId> given) {
  const OptionSpec* flag = nullptr;
  for (const OptionId id : given) {
    const OptionSpec& spec = Option(id);
    if (spec.kind == OptionKind::kMode) return &spec;
    // Flags without operands are passed over: --exact --all gives the --all row, and --exact alone
    // leaves `flag` null, which stands for the conversion's operands. If several flags had
    // operands, the first given would count.
    if (spec.kind == OptionKind::kFlag && !spec.operands.empty() && flag == nullptr) flag = &spec;
  }
  return flag;
}

OperandList OperandsOf(const OptionSpec* row) {
  // An empty list in a row is an answer of its own: --batch yields no operands at all, and only a
  // null row falls back to the conversion's.
  return row == nullptr ? ConversionOperands() : row->operands;
}

std::span<const UsageForm> UsageForms() { return kUsageForms; }

// The language is chosen first, then {operands} is filled, then the figures. The first pass has to
// leave placeholders such as {pairs} in the text for ExpandFigures. For --all, {operands} becomes
// "[CATEGORY] FROM VALUE...".
std::string HelpParagraph(const OptionSpec& spec) {
  const TextField operands[] = {{"{operands}", OperandsText(spec.operands)}};
  return ExpandFigures(FillFields(InLanguage(spec.help, spec.help_ja), operands));
}
// The language is chosen at each call. A form that sets no note has two empty texts, so the result
// is empty in either language.
std::string_view UsageNote(const UsageForm& form) { return InLanguage(form.note, form.note_ja); }

// Help paragraphs and the usage errors of MisuseText both end here, so a limit is written as a
// placeholder in either and follows its constant when that changes. A new figure needs a row in
// the table below.
std::string ExpandFigures(std::string_view text) {
  // The fields are built at each call rather than once, because the text for {unit_name_rules}
  // depends on the message language at that moment.
  const TextField figures[] = {
      {"{pairs}", std::to_string(UnitCatalogue::kFactorPairCount)},
      {"{min_digits}", std::to_string(kMinDigits)},
      {"{max_digits}", std::to_string(kMaxDigits)},
      {"{line_bytes}", std::to_string(LineReader::kMaxLineBytes)},
      {"{unit_name_rules}", std::string(InLanguage(kUnitNameRulesText, kUnitNameRulesTextJa))},
  };
  return FillFields(text, figures);
}

}  // namespace kanzaro::cli
