// The message catalogue: every message in English and Japanese, side by side.
#include "cli/messages.h"

#include <cstddef>

#include "cli/id_ordered_rows.h"

namespace kanzaro::cli {
namespace {

// Holds the program's message texts in English and Japanese and hands them out by id. The rows of
// kMessages stand in the order of the ids, checked at compile time, so a lookup is an array index
// rather than a search. This variable is the only state: SetMessageLanguage writes it, and the
// lookups that take no language read it on every call. Texts with {placeholders} pass through the
// overload taking fields, and JoinedList builds the enumerations that go into such fields. Set the
// language before the first message is fetched, or early texts come out in English.
Language g_language = Language::kEnglish;

// clang-format off
constexpr MessageText kMessages[] = {
    {MessageId::kHelpIntroduction, "help.introduction",
     "kanzaro-convert converts engineering quantities from one unit to another.\n",
     "kanzaro-convert は工学量をある単位から別の単位へ換算します。\n"},
    {MessageId::kHelpDescription, "help.description",
     "CATEGORY, FROM and TO may each be given as the 0-based index, as the display\n"
     "text (長さ, ﾟC, 秒(s), kgf･m), as the ASCII spelling (length, degC, s, kgf.m)\n"
     "or as an alias (psi, gal, hr, °C, ℃, kgf·m, Nm). Full-width and half-width\n"
     "forms (ｋｍ, ﾓｰﾒﾝﾄ･ﾄﾙｸ), any middle dot and superscripts (m²) match as well.\n"
     "CATEGORY may be left out when FROM names a unit of one category\n"
     "(kanzaro-convert psi kPa 1); an index always needs it. An unknown name is\n"
     "reported with the nearest names.\n"
     "{unit_name_rules}"
     "--list [CATEGORY] prints the categories and units with their indices, ASCII\n"
     "spellings, display texts and aliases.\n"
     "\n"
     "VALUE is a decimal number: an optional sign, digits with at most one \".\" and\n"
     "an optional exponent (12, -0.5, .5, 5., 1e3, 2.5E-4). Results have at most 15\n"
     "significant digits (--digits chooses others), \".\" as the decimal separator\n"
     "and the exponent form for very large or small magnitudes (1.01972E-07). A\n"
     "temperature converted to its own unit is the VALUE text as given (+1.50 stays\n"
     "+1.50), once it reads as a number. Names echoed in error lines and records\n"
     "show control, format, separator, private-use, unassigned and default-ignorable\n"
     "characters and bytes that are not UTF-8 as \\xNN.\n"
     "\n"
     "Options may stand anywhere before \"--\", which ends them; a VALUE such as -5\n"
     "or -.5 is never taken for one.\n"
     "\n"
     "With VALUE arguments, one line is printed on standard output for each VALUE,\n"
     "in order: its result, or a line beginning \"error:\" when it does not convert.\n"
     "\n"
     "Without VALUE, and with --batch, standard input is read line by line and\n"
     "exactly one line is written to standard output for each input line: the\n"
     "result, or a line beginning \"error:\" that names the failure (a text that is\n"
     "not a number, an overflow, an unknown category or unit, a wrong number of\n"
     "fields). A bad line never stops the run. A trailing carriage return is\n"
     "ignored, so CRLF files from spreadsheets work; lines are limited to {line_bytes} bytes.\n"
     "An unknown name in the arguments is reported once, before any input is read.\n"
     "Values typed at a terminal end with Ctrl+D (Ctrl+Z then Enter on Windows).\n"
     "\n"
     "Factors: every category but temperature converts by one multiplication with\n"
     "a factor from a table, used exactly as listed, as the window uses it. The\n"
     "listed factors are rounded, some to four or five digits, so a result may be\n"
     "good to fewer digits than it shows; --exact, --explain and --audit show and\n"
     "use the exact ratio of the two units' definitions. Temperature is converted\n"
     "by its formulas either way.\n",
     "CATEGORY（分類）、FROM（変換元）、TO（変換先）は、0 から数える番号、表示名\n"
     "（長さ, ﾟC, 秒(s), kgf･m）、ASCII の綴り（length, degC, s, kgf.m）、別名\n"
     "（psi, gal, hr, °C, ℃, kgf·m, Nm）のどれでも指定できます。全角・半角の形\n"
     "（ｋｍ, ﾓｰﾒﾝﾄ･ﾄﾙｸ）、どの中点も、上付き数字（m²）も一致します。FROM が一つの\n"
     "分類の単位を表すときは CATEGORY を省けます（kanzaro-convert psi kPa 1）。番号\n"
     "には常に分類が必要です。知らない名前は、近い名前を添えて報告します。\n"
     "{unit_name_rules}"
     "--list [CATEGORY] は分類と単位を、番号、ASCII の綴り、表示名、別名とともに\n"
     "表示します。\n"
     "\n"
     "VALUE（値）は十進数です：符号（省略可）、\".\" を高々一つ含む数字、指数（省略\n"
     "可）（12, -0.5, .5, 5., 1e3, 2.5E-4）。結果は有効数字 15 桁まで（--digits で\n"
     "変更可）、小数点は \".\"、非常に大きい・小さい値は指数形式（1.01972E-07）です。\n"
     "温度を同じ単位に換算すると、数値として読めれば VALUE の文字列そのものになり\n"
     "ます（+1.50 は +1.50 のまま）。エラー行とレコードに引用する名前では、制御・\n"
     "書式・区切り・私用・未割り当て・既定で無視される文字と UTF-8 でないバイトを\n"
     "\\xNN と書きます。\n"
     "\n"
     "オプションは \"--\" より前ならどこにでも置けます（\"--\" 以降はオプションとして\n"
     "扱いません）。-5 や -.5 のような VALUE をオプションと取り違えません。\n"
     "\n"
     "VALUE を引数で与えると、VALUE ごとに一行を順に標準出力へ書きます：その結果、\n"
     "または換算できないときは \"error:\" で始まる行です。\n"
     "\n"
     "VALUE を与えないとき、また --batch のときは、標準入力を一行ずつ読み、入力の\n"
     "各行にちょうど一行を標準出力へ書きます：結果、または失敗の理由（数値でない\n"
     "文字列、桁あふれ、知らない分類や単位、欄の数の誤り）を示す \"error:\" で始まる\n"
     "行です。誤った行があっても処理は止まりません。行末の CR は無視するので、表計算\n"
     "ソフトの CRLF のファイルもそのまま読めます。一行は {line_bytes} バイトまでです。\n"
     "引数の知らない名前は、入力を読む前に一度だけ報告します。端末で入力する値は\n"
     "Ctrl+D（Windows では Ctrl+Z のあと Enter）で終わります。\n"
     "\n"
     "係数：温度以外の分類は、表の係数を表に載っている桁のまま一回掛けて換算します\n"
     "（画面と同じです）。表の係数は丸められており、4、5 桁のものもあるため、結果は\n"
     "表示の桁より精度が低いことがあります。--exact、--explain、--audit は二つの\n"
     "単位の定義の正確な比を示し、使います。温度はどちらでも式で換算します。\n"},
    {MessageId::kHelpOptionsHeading, "help.options_heading", "Options:\n", "オプション：\n"},
    {MessageId::kHelpExitStatus, "help.exit_status",
     "Exit status:\n"
     "  0  everything converted\n"
     "  1  at least one conversion failed (or the output could not be written)\n"
     "  2  usage error\n"
     "\n",
     "終了ステータス：\n"
     "  0  すべて換算できた\n"
     "  1  換算できないものがあった（または出力を書き込めなかった）\n"
     "  2  使い方の誤り\n"
     "\n"},
    {MessageId::kUsagePrefix, "help.usage_prefix", "usage: ", "使い方: "},
    {MessageId::kWritingFailed, "error.writing_failed",
     "error: writing the output failed", "error: 出力を書き込めませんでした"},
    {MessageId::kArgumentsNotUtf8, "error.arguments_not_utf8",
     "(the name is not valid UTF-8: arguments are read as UTF-8; --encoding cp932 is for "
     "standard input and output)",
     "（名前が UTF-8 として正しくありません：引数は UTF-8 として読みます。--encoding cp932 "
     "は標準入力と標準出力のためのものです）"},
    {MessageId::kListShowsNames, "error.list_shows_names",
     "(kanzaro-convert --list shows the names)", "（名前は kanzaro-convert --list で一覧できます）"},
    {MessageId::kNamesNeeded, "usage.names_needed",
     "CATEGORY, FROM and TO are all needed", "CATEGORY、FROM、TO がすべて必要です"},
    {MessageId::kReadingValues, "prompt.reading_values",
     "kanzaro-convert: reading VALUEs from the terminal, one a line; end with {keys}",
     "kanzaro-convert: 端末から VALUE を一行に一つずつ読みます。{keys} で終わります"},
    {MessageId::kReadingBatch, "prompt.reading_batch",
     "kanzaro-convert: reading CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE lines from the terminal; end "
     "with {keys}",
     "kanzaro-convert: 端末から CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE の行を読みます。{keys} "
     "で終わります"},
    {MessageId::kUnknownOption, "usage.unknown_option",
     "unknown option \"{option}\"", "知らないオプションです：\"{option}\""},
    {MessageId::kNotOneOfTheValues, "usage.not_one_of_the_values",
     "{misuse}, not \"{value}\"", "{misuse}（\"{value}\" ではなく）"},
    {MessageId::kGivenTwice, "usage.given_twice",
     "{option} is given more than once", "{option} が二回以上指定されています"},
    {MessageId::kDoesNotGoWith, "usage.does_not_go_with",
     "{option} does not go with {mode}", "{option} は {mode} とともには使えません"},
    {MessageId::kNoArguments, "usage.no_arguments", "no arguments", "引数がありません"},
    {MessageId::kLineTooLong, "error.line_too_long",
     "error: line longer than {bytes} bytes", "error: 行が {bytes} バイトより長すぎます"},
    {MessageId::kFieldCount, "error.field_count",
     "error: expected 4 TAB-separated fields (CATEGORY FROM TO VALUE) or 3 (FROM TO VALUE), "
     "got {count}",
     "error: TAB 区切りの欄が 4 つ（CATEGORY FROM TO VALUE）か 3 つ（FROM TO VALUE）必要ですが、"
     "{count} つです"},
    {MessageId::kCsvHint, "error.csv_hint",
     " (for CSV use --input-format csv)", "（CSV には --input-format csv を使ってください）"},
    {MessageId::kTableFieldCount, "error.table_field_count",
     "error: expected {expected} {separated} fields (CATEGORY FROM TO VALUE), got {count}",
     "error: {separated}の欄が {expected} つ（CATEGORY FROM TO VALUE）必要ですが、{count} つです"},
    {MessageId::kHeaderFieldCount, "error.header_field_count",
     "error: expected {expected} {separated} fields as in the header line, got {count}",
     "error: 見出し行と同じく{separated}の欄が {expected} つ必要ですが、{count} つです"},
    {MessageId::kCommaSeparated, "word.comma_separated", "comma-separated", "カンマ区切り"},
    {MessageId::kTabSeparated, "word.tab_separated", "TAB-separated", "TAB 区切り"},
    {MessageId::kReadFailed, "error.read_failed",
     "error: reading the input failed", "error: 入力を読めませんでした"},
    {MessageId::kNotUtf8Line, "error.not_utf8_line",
     "error: the line is not valid UTF-8 (for a Shift_JIS file use --encoding cp932)",
     "error: 行が UTF-8 として正しくありません（Shift_JIS のファイルには --encoding cp932 "
     "を使ってください）"},
    {MessageId::kUtf16Line, "error.utf16_line",
     "error: the input is UTF-16, which is not read (save it as UTF-8, or as Shift_JIS and use "
     "--encoding cp932)",
     "error: 入力は UTF-16 で、読めません（UTF-8 で保存するか、Shift_JIS で保存して "
     "--encoding cp932 を使ってください）"},
    {MessageId::kNoConversion, "error.no_conversion",
     "error: no conversion (unknown category or unit index)",
     "error: 換算できません（知らない分類または単位の番号です）"},
    {MessageId::kNotANumber, "error.not_a_number",
     "error: not a number ({prompt})", "error: 数値ではありません（{prompt}）"},
    {MessageId::kOverflow, "error.overflow",
     "error: overflow: the number or its result is beyond the double range",
     "error: 桁あふれ：数値またはその結果が倍精度の範囲を超えています"},
    {MessageId::kTargetOutOfRange, "error.target_out_of_range",
     "error: target unit index out of range", "error: 変換先の単位の番号が範囲外です"},
    {MessageId::kConversionFailed, "error.conversion_failed",
     "error: conversion failed (code {code})", "error: 換算できませんでした（コード {code}）"},
    {MessageId::kOpenQuote, "error.open_quote",
     "error: field {field} opens a quote that the line does not close (CSV records are one line "
     "each)",
     "error: 欄 {field} の引用符が行の中で閉じていません（CSV のレコードは一行ずつです）"},
    {MessageId::kTextAfterQuote, "error.text_after_quote",
     "error: field {field} has text after its closing quote (RFC 4180 CSV)",
     "error: 欄 {field} の閉じ引用符のあとに文字があります（RFC 4180 の CSV）"},
    {MessageId::kHeaderNamesTwice, "error.header_names_twice",
     "error: the header line names {field} twice (columns {first} and {second})",
     "error: 見出し行に {field} が二回あります（{first} 列目と {second} 列目）"},
    {MessageId::kHeaderNamesNone, "error.header_names_none",
     "error: the header line names no {field} column ({names}); it is \"{header}\"",
     "error: 見出し行に {field} の列（{names}）がありません。見出し行は \"{header}\" です"},
    {MessageId::kUnknownCategory, "error.unknown_category",
     "error: unknown category {name}", "error: 知らない分類です：{name}"},
    {MessageId::kUnknownUnitIn, "error.unknown_unit_in",
     "error: unknown unit {name} in {category}", "error: 知らない単位です：{name}（{category}）"},
    {MessageId::kErrorDetail, "error.detail", "{error}; {detail}", "{error}。{detail}"},
    {MessageId::kIsUnitOf, "error.is_unit_of",
     "{name} is a unit of {categories}", "{name} は {categories} の単位です"},
    {MessageId::kUnknownCategoryOrUnit, "error.unknown_category_or_unit",
     "error: unknown category or unit {name}", "error: 知らない分類または単位です：{name}"},
    {MessageId::kGiveCategoryFirst, "error.give_category_first",
     "error: {name} is a unit of {categories}; give the category first",
     "error: {name} は {categories} の単位です。先に分類を指定してください"},
    {MessageId::kIndexNeedsCategory, "error.index_needs_category",
     "error: {name} is an index, which needs the category: CATEGORY FROM TO",
     "error: {name} は番号なので、分類が必要です：CATEGORY FROM TO"},
    {MessageId::kNotOfOneCategory, "error.not_of_one_category",
     "error: {from} is a unit of {category} and {to} of {categories}; FROM and TO must be of one "
     "category",
     "error: {from} は {category} の単位、{to} は {categories} の単位です。FROM と TO "
     "は同じ分類の単位にしてください"},
    {MessageId::kDidYouMean, "error.did_you_mean", "; did you mean {names}?",
     "。{names} のことですか？"},
    {MessageId::kListComma, "word.list_comma", ", ", "、"},
    {MessageId::kListOr, "word.list_or", " or ", " または "},
    {MessageId::kListAnd, "word.list_and", " and ", " と "},
    {MessageId::kUnknownUnit, "error.unknown_unit", "unknown unit {name}", "知らない単位です：{name}"},
    {MessageId::kNoOneSize, "error.no_one_size",
     "{name} names no one size: it may be {meanings}",
     "{name} は一つの大きさに決まりません：{meanings}"},
    {MessageId::kForeignPrefix, "error.foreign_prefix",
     "{name} is no unit: the prefix {prefix} is not used with {symbol} ({unit})",
     "{name} は単位ではありません：接頭語 {prefix} は {symbol}（{unit}）には付けません"},
    {MessageId::kCaseAmbiguity, "error.case_ambiguity",
     "{name} could be {readings}, of different sizes; write it in the case of the one meant",
     "{name} は {readings} と読めますが、大きさが異なります。意図する単位の大文字・小文字"
     "どおりに書いてください"},
    {MessageId::kSizeOfCategory, "word.size_of_category",
     "a size of {category}", "{category} のある大きさ"},
    {MessageId::kDimensionOfMass, "error.dimension_of_mass",
     "{name} has the dimension {dimension} (a mass), which is no category's; a weight is a force: "
     "kgf, tf, lbf, N",
     "{name} の次元は {dimension}（質量）で、どの分類の次元でもありません。重さは力です："
     "kgf, tf, lbf, N"},
    {MessageId::kDimensionOfNone, "error.dimension_of_none",
     "{name} has the dimension {dimension}, which is no category's",
     "{name} の次元は {dimension} で、どの分類の次元でもありません"},
    {MessageId::kDimensionOfCategories, "error.dimension_of_categories",
     "{name} has the dimension {dimension}, which is the dimension of {categories}; give the "
     "category first",
     "{name} の次元は {dimension} で、{categories} の次元です。先に分類を指定してください"},
    {MessageId::kGauge, "word.gauge", "gauge", "ゲージ圧"},
    {MessageId::kAbsolute, "word.absolute", "absolute", "絶対圧"},
    {MessageId::kMixedReference, "error.mixed_reference",
     "{from} is {from_reference} and {to} {to_reference}: the two differ by the local atmospheric "
     "pressure, which is not known; convert gauge to gauge or absolute to absolute, and add the "
     "atmosphere yourself (the standard atmosphere is 101325 Pa, 1 atm)",
     "{from} は{from_reference}、{to} は{to_reference}です：両者の差はその場の大気圧で、"
     "それは分かりません。ゲージ圧はゲージ圧へ、絶対圧は絶対圧へ換算し、大気圧はご自分で"
     "加えてください（標準大気圧は 101325 Pa、1 atm）"},
    {MessageId::kTemperatureExpression, "error.temperature_expression",
     "{name} holds a temperature unit: temperatures convert by their names alone (degC, degF, K)",
     "{name} は温度の単位を含みます：温度は名前だけで換算します（degC, degF, K）"},
    {MessageId::kIsCatalogueUnit, "explain.is_catalogue_unit",
     "{name} is {unit} of the catalogue, the same size by definition, and converts as that unit "
     "does",
     "{name} はカタログの {unit} と定義上同じ大きさで、その単位と同じく換算します"},
    {MessageId::kNoListedFactorOne, "explain.no_listed_factor_one",
     "no listed factor: {names} is no unit of the catalogue; converted by the exact definitions "
     "below, rounded once",
     "表の係数なし：{names} はカタログの単位ではありません。下の正確な定義で換算し、"
     "一度だけ丸めます"},
    {MessageId::kNoListedFactorMany, "explain.no_listed_factor_many",
     "no listed factor: {names} are no unit of the catalogue; converted by the exact definitions "
     "below, rounded once",
     "表の係数なし：{names} はカタログの単位ではありません。下の正確な定義で換算し、"
     "一度だけ丸めます"},
    // The labels of --explain's plain lines, padded to line up in each language
    // (a wide character takes two columns).
    {MessageId::kExplainDefinitionFactor, "explain.definition_factor",
     "definition factor ", "定義の係数     "},
    {MessageId::kExplainExactRatio, "explain.exact_ratio",
     "exact ratio       ", "正確な比       "},
    {MessageId::kExplainTrustedDigits, "explain.trusted_digits",
     "trusted digits    ", "信頼できる桁数 "},
    {MessageId::kExplainListedFactor, "explain.listed_factor",
     "listed factor  ", "表の係数         "},
    {MessageId::kExplainMirrorFactor, "explain.mirror_factor",
     "mirror factor  ", "逆向きの表の係数 "},
    {MessageId::kExplainProduct, "explain.product",
     "product        ", "積               "},
    {MessageId::kExplainExactFactor, "explain.exact_factor",
     "exact factor   ", "正確な係数       "},
    {MessageId::kExplainListedExactRatio, "explain.listed_exact_ratio",
     "exact ratio    ", "正確な比         "},
    {MessageId::kExplainDeviation, "explain.deviation",
     "deviation      ", "相対誤差         "},
    {MessageId::kExplainListedTrustedDigits, "explain.listed_trusted_digits",
     "trusted digits ", "信頼できる桁数   "},
    {MessageId::kExplainFormulaSteps, "explain.formula_steps",
     "formula steps  ", "換算式の手順   "},
    {MessageId::kExplainFormulaTrustedDigits, "explain.formula_trusted_digits",
     "trusted digits ", "信頼できる桁数 "},
    {MessageId::kSymbolsHeading, "symbols.heading",
     "Symbols (with [prefixes] where SI prefixes apply, [submultiple prefixes] where only those "
     "below 1 do):\n",
     "記号（SI 接頭語を付けられるものに [接頭語]、1 より小さい接頭語だけを付けられるものに "
     "[分量接頭語] と記します）：\n"},
    {MessageId::kSymbolNotASize, "symbols.not_a_size",
     ": not read as a size; ", "：大きさとしては読みません。"},
    {MessageId::kSymbolPrefixes, "symbols.prefixes", " [prefixes]", " [接頭語]"},
    {MessageId::kSymbolSubmultiplePrefixes, "symbols.submultiple_prefixes",
     " [submultiple prefixes]", " [分量接頭語]"},
    {MessageId::kSymbolsPrefixesHeading, "symbols.prefixes_heading", "Prefixes:", "接頭語："},
    {MessageId::kSymbolsWordsHeading, "symbols.words_heading", "Words:\n", "単語：\n"},
};
// clang-format on

static_assert(RowsInIdOrder(kMessages), "Message(id) indexes the catalogue by its id");

}  // namespace

// The span points at the constant table itself, so nothing is copied and it stays valid for the
// whole run. Both languages are present in each row whatever language is set, and the texts are
// raw: placeholders such as {line_bytes} or {names} are still unfilled. Leading and trailing
// spaces and newlines belong to the texts, since many are fragments to be joined to others: the
// did-you-mean text begins with its own punctuation, and the labels of the explanation end in
// padding.
std::span<const MessageText> Messages() { return kMessages; }

// English until SetMessageLanguage is called. The value can be kept and passed back to
// SetMessageLanguage to restore the language after a temporary change.
Language MessageLanguage() { return g_language; }
// Affects later lookups only. A view fetched earlier goes on pointing at the text of the former
// language: one taken for kGauge in English still reads "gauge" after a switch to Japanese, while
// a new lookup gives "ゲージ圧". Fetch the parts of one sentence without a switch between them, or the
// languages mix. The variable is a plain one with no lock, so the switch must not run while
// another thread looks up a message.
void SetMessageLanguage(Language language) { g_language = language; }

// Takes the language from the caller and leaves g_language alone, so one text can be had in either
// language without switching the whole program. The view refers to a string literal and never
// dangles, but any placeholders in it are left as they stand; a text that has some needs the
// overload taking fields.
std::string_view Message(MessageId id, Language language) {
  // The id is used as the row number without a look at the id stored in the row. A new message
  // therefore needs its row at the same place in kMessages as its enumerator has in MessageId; a
  // row added at the end for an enumerator put in the middle would shift the texts between them,
  // which the static_assert turns into a build error. There is no range check, so `id` must be a
  // real enumerator: a number cast to MessageId from elsewhere could read beyond the table.
  const MessageText& text = kMessages[static_cast<std::size_t>(id)];
  // English is the fallback for anything that is not Japanese. A third language would need its own
  // text in each row and its own branch here; adding only an enumerator to Language would silently
  // give English.
  return language == Language::kJapanese ? text.japanese : text.english;
}

// Reads the language anew at each call instead of remembering it, which is why a switch takes
// effect at once. Like the overload it calls, it returns a view of a literal and allocates
// nothing, so it suits texts without placeholders and fragments that are appended to a string
// being built.
std::string_view Message(MessageId id) { return Message(id, g_language); }

// The second argument selects the overload: a Language gives the raw text in that language, a span
// of fields gives a filled text in the current one. The result is a new string that the caller
// owns, unlike the views of the other two.
std::string Message(MessageId id, std::span<const TextField> fields) {
  // The template is chosen first and filled afterwards, and fields are known by name, not by
  // position, so each language may put them in its own order. The text for kTableFieldCount has
  // {expected} before {separated} in English and after it in Japanese, and one set of fields
  // serves both. With 4, "TAB-separated" and a count of 3, the English reads "error: expected 4
  // TAB-separated fields (CATEGORY FROM TO VALUE), got 3". A placeholder renamed in the table must
  // be renamed in both languages and at the callers.
  return FillFields(Message(id), fields);
}

// Joins items into a phrase for use inside a message, with `last` naming the word before the final
// item, such as kListOr or kListAnd. Three items a, b and c with kListOr give "a, b or c" in
// English and "a、b または c" in Japanese. One item comes back alone and no items give an empty
// string, so a caller whose sentence needs at least one name has to check for that itself.
std::string JoinedList(std::span<const std::string> items, MessageId last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The separator goes in front of an item, so none is left over at either end. With three
    // items, i = 1 gives 2, not 3, and takes the comma; i = 2 gives 3 and takes `last`. With two
    // items, i = 1 is already the final one, so the result is "a or b" with no comma. The
    // separators carry their own spaces, " or " in English and "、" with none in Japanese, so no
    // space may be added here. Passing kListComma as `last` gives a plain comma list.
    if (i > 0) text += Message(i + 1 == items.size() ? last : MessageId::kListComma);
    // Items go in exactly as given. Quoting a name, or making its control characters printable,
    // has to happen before the call.
    text += items[i];
  }
  return text;
}

}  // namespace kanzaro::cli
