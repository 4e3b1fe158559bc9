// Reading the arguments by the option table: where options may stand, which
// arguments stay VALUEs, and the usage errors of what does not combine.
#include "cli/options/argument_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/messages.h"
#include "cli/options/option_table.h"
#include "cli/options/option_texts.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {
namespace {

using Args = std::vector<std::string_view>;

// Feeds argument lists to ParseArguments and compares the mode, operands, output options or exact
// error text that come back, then checks the option table behind the usage errors. The parsing
// cases are mostly tables whose row name is printed on failure. Args holds string views, here onto
// literals, so the texts outlive each parse. The message language is a setting that lasts between
// calls: the exact errors are English, and the one test that switches to Japanese ends in English
// again.
struct ParseCase {
  const char* name;
  Args args;
  Mode mode;
  Args operands;
};

// Arguments such as -1, -.5 and -e5, and a lone -, stay operands, while --exact is taken out
// wherever it stands before --. The first -- is dropped and what follows is kept as it is, so a
// second -- becomes an operand. Help overrides combinations refused elsewhere: --list with --exact
// is an error in UsageErrors, but with -h added the error stays empty and "length" remains an
// operand.
TEST(ParseArguments, OptionsAnywhereBeforeTheEndOfOptions) {
  // clang-format off
  const ParseCase cases[] = {
      {"operands only",         {"length", "km", "mile", "1"}, Mode::kConvert, {"length", "km", "mile", "1"}},
      {"negative values",       {"length", "m", "mm", "-1", "-.5", "-e5", "-1e3", "-"},
                                Mode::kConvert, {"length", "m", "mm", "-1", "-.5", "-e5", "-1e3", "-"}},
      {"option after operands", {"length", "m", "mm", "--exact", "1"}, Mode::kConvert, {"length", "m", "mm", "1"}},
      {"-- ends the options",   {"length", "m", "--", "mm", "--exact"}, Mode::kConvert, {"length", "m", "mm", "--exact"}},
      {"-- twice",              {"length", "--", "--", "m", "mm"}, Mode::kConvert, {"length", "--", "m", "mm"}},
      {"batch",                 {"--batch"}, Mode::kBatch, {}},
      {"explain late",          {"length", "km", "mile", "--explain"}, Mode::kExplain, {"length", "km", "mile"}},
      {"-h",                    {"-h"}, Mode::kHelp, {}},
      {"help wins",             {"length", "--exact", "--list", "-h"}, Mode::kHelp, {"length"}},
      {"-V",                    {"-V"}, Mode::kVersion, {}},
      {"version, operands aside",   {"--version", "x"}, Mode::kVersion, {"x"}},
      {"/? is an operand here", {"/?", "m", "mm"}, Mode::kConvert, {"/?", "m", "mm"}},
  };
  // clang-format on
  for (const ParseCase& c : cases) {
    // The Windows forms are switched off by name, so the /? row expects an operand on whatever
    // platform the tests run.
    const ParseResult result = ParseArguments(c.args, {.windows_help_forms = false});
    EXPECT_EQ(result.error, "") << c.name;
    EXPECT_EQ(result.options.mode, c.mode) << c.name;
    EXPECT_EQ(result.options.operands, c.operands) << c.name;
  }
}

TEST(ParseArguments, WindowsHelpForms) {
  for (const std::string_view form : kWindowsHelpForms) {
    const Args args = {"length", form};
    EXPECT_EQ(ParseArguments(args, {.windows_help_forms = true}).options.mode, Mode::kHelp) << form;
    // Only the mode is compared, since a form that is switched off need not end the same way each
    // time: elsewhere in these tests /? becomes an operand and -? an unknown option.
    EXPECT_NE(ParseArguments(args, {.windows_help_forms = false}).options.mode, Mode::kHelp)
        << form;
  }
}

TEST(ParseArguments, ValuesOfTheOutputOptions) {
  // Both spellings of a value are mixed here: --digits takes the next argument, --notation=eng
  // carries its value after the equals sign.
  const Args args = {"--digits",   "7",     "--notation=eng", "--format", "json", "--all",
                     "--encoding", "cp932", "--exact",        "length",   "m",    "1"};
  const ParsedOptions options = ParseArguments(args).options;
  EXPECT_EQ(options.digits, (DigitsChoice{DigitsChoice::Kind::kCount, 7}));
  EXPECT_EQ(options.notation, Notation::kEngineering);
  EXPECT_EQ(options.format, OutputFormat::kJson);
  EXPECT_EQ(options.encoding, Encoding::kCp932);
  EXPECT_TRUE(options.all);
  EXPECT_TRUE(options.exact);
  // Shows that each option consumed its own value: 7, json and cp932 are gone, while the 1 at the
  // end is still a VALUE.
  EXPECT_EQ(options.operands, (Args{"length", "m", "1"}));

  const ParsedOptions defaults = ParseArguments(Args{"length", "m", "mm"}).options;
  // Compared with a default-built DigitsChoice, so the test follows the type's own initial value
  // instead of naming a kind.
  EXPECT_EQ(defaults.digits, DigitsChoice{});
  EXPECT_EQ(defaults.notation, Notation::kAuto);
  EXPECT_EQ(defaults.format, OutputFormat::kPlain);
  // Not given: the platform's, decided where the streams are known.
  EXPECT_EQ(defaults.encoding, std::nullopt);
  EXPECT_EQ(defaults.line_ends, std::nullopt);
  EXPECT_EQ(defaults.language, std::nullopt);
  EXPECT_FALSE(defaults.all || defaults.exact || defaults.header);

  // --batch stands in for CATEGORY FROM TO, so that the output options have something to go with.
  const Args automatic = {"--digits=auto", "--notation", "sci", "--encoding=utf-8-bom", "--batch"};
  const ParsedOptions chosen = ParseArguments(automatic).options;
  EXPECT_EQ(chosen.digits.kind, DigitsChoice::Kind::kAuto);
  EXPECT_EQ(chosen.notation, Notation::kScientific);
  EXPECT_EQ(chosen.encoding, Encoding::kUtf8Bom);
  EXPECT_EQ(chosen.mode, Mode::kBatch);
}

struct ErrorCase {
  const char* name;
  Args args;
  const char* error;  // exact
};

// The rows also fix which complaint wins. With --batch --audit the second mode counts as an
// argument of the first. A repeated flag gets the same text as a flag alone, but a repeated value
// option has a text of its own. 0 and 18 lie just outside the range of --digits, and a missing
// value leaves out the closing "not ..." part because there is nothing to quote. In the last row
// the ESC byte must come back as the four characters \x1B, so the error carries no raw control
// character.
TEST(ParseArguments, UsageErrors) {
  // clang-format off
  const ErrorCase cases[] = {
      {"nothing",               {}, "no arguments"},
      {"unknown long option",   {"length", "m", "mm", "--frobnicate"}, "unknown option \"--frobnicate\""},
      {"unknown short option",  {"-x", "length", "m", "mm"}, "unknown option \"-x\""},
      {"-? outside Windows",    {"-?"}, "unknown option \"-?\""},
      {"one operand",           {"length"}, "CATEGORY, FROM and TO are all needed"},
      {"a flag alone",          {"--exact"}, "--exact goes with CATEGORY FROM TO [VALUE...] or with --batch"},
      {"a flag twice",          {"--exact", "--exact", "length", "m", "mm"}, "--exact goes with CATEGORY FROM TO [VALUE...] or with --batch"},
      {"a flag with a mode",    {"--list", "--exact"}, "--exact goes with CATEGORY FROM TO [VALUE...] or with --batch"},
      {"two modes",             {"--batch", "--audit"}, "--batch takes no arguments"},
      {"mode with operands",    {"--audit", "length"}, "--audit takes no arguments"},
      {"explain, one operand",  {"--explain", "km"}, "--explain takes [CATEGORY] FROM TO"},
      {"explain with a value",  {"--explain", "length", "km", "mile", "1"}, "--explain takes [CATEGORY] FROM TO"},
      {"list, two operands",    {"--list", "length", "km"}, "--list takes at most a CATEGORY"},
      {"all, one operand",      {"--all", "km"}, "--all goes with [CATEGORY] FROM VALUE..."},
      {"flag with a value",     {"--batch=x"}, "--batch takes no arguments"},
      {"digits out of range",   {"--digits", "18", "length", "m", "mm"}, "--digits takes N (1 to 17) or auto, not \"18\""},
      {"digits zero",           {"--digits=0", "length", "m", "mm"}, "--digits takes N (1 to 17) or auto, not \"0\""},
      {"digits not a count",    {"--digits", "5x", "length", "m", "mm"}, "--digits takes N (1 to 17) or auto, not \"5x\""},
      {"value missing",         {"length", "m", "mm", "--format"}, "--format takes plain, tsv, csv or json"},
      {"unknown word",          {"--notation", "fixed", "--batch"}, "--notation takes auto, sci or eng, not \"fixed\""},
      {"value twice",           {"--format", "csv", "--format=tsv", "--batch"}, "--format is given more than once"},
      {"value with a mode",     {"--digits", "3", "--audit"}, "--digits does not go with --audit"},
      {"escaped in the error",  {"--\x1B[2J"}, "unknown option \"--\\x1B[2J\""},
  };
  // clang-format on
  for (const ErrorCase& c : cases) {
    // The -? row relies on the Windows forms being off, as it expects an unknown option and not
    // help.
    EXPECT_EQ(ParseArguments(c.args, {.windows_help_forms = false}).error, c.error) << c.name;
  }
}

// The usage errors are made from the rows; in Japanese too they read as written.
TEST(OptionTable, MisuseTextsInBothLanguages) {
  // A sample of modes, flags and value options with their full wording; the loop over Options()
  // below checks every row, but more loosely.
  const std::pair<OptionId, const char*> japanese[] = {
      {OptionId::kHelp, "--help は引数をとりません"},
      {OptionId::kList, "--list がとるのは CATEGORY 一つまでです"},
      {OptionId::kExplain, "--explain には [CATEGORY] FROM TO を与えます"},
      {OptionId::kExact, "--exact は CATEGORY FROM TO [VALUE...] か --batch とともに使います"},
      {OptionId::kHeader, "--header は --batch とともに使います"},
      {OptionId::kDigits, "--digits には N（1 から 17）か auto を与えます"},
      {OptionId::kNotation, "--notation には auto、sci、eng のどれかを与えます"},
      {OptionId::kLang, "--lang には en か ja を与えます"},
  };
  // MisuseText is given no language and answers in the one set last, so the setting has to come
  // before the calls.
  SetMessageLanguage(Language::kJapanese);
  for (const auto& [id, text] : japanese) EXPECT_EQ(MisuseText(Option(id)), text);
  for (const OptionSpec& spec : Options()) {
    // Set again on each pass, because the pass before ended in English.
    SetMessageLanguage(Language::kJapanese);
    const std::string in_japanese = MisuseText(spec);
    // English comes second so that the loop leaves it in force for tests that run later in the
    // same process.
    SetMessageLanguage(Language::kEnglish);
    const std::string in_english = MisuseText(spec);
    EXPECT_TRUE(in_english.starts_with(std::string(spec.name) + " ")) << in_english;
    EXPECT_TRUE(in_japanese.starts_with(std::string(spec.name) + " ")) << in_japanese;
    // Equal texts would mean that one language is answering for both.
    EXPECT_NE(in_english, in_japanese);
    // A flag's error names the forms of the synopsis it stands in.
    EXPECT_FALSE(in_english.ends_with(" with ")) << spec.name << " stands in no form";
    // Finds either brace, so a placeholder that was never filled in shows up, such as a name
    // ExpandFigures does not know and leaves as written.
    EXPECT_EQ(in_english.find_first_of("{}"), std::string::npos) << in_english;
    EXPECT_EQ(in_japanese.find_first_of("{}"), std::string::npos) << in_japanese;
  }
}

// A row that takes a flag or a value records it; a mode has its own field.
TEST(OptionTable, EveryFlagAndValueIsStored) {
  for (const OptionSpec& spec : Options()) {
    // Comparing the two truth values checks both directions: a flag or value row without a store
    // function fails, and so does a mode row that has one.
    EXPECT_EQ(spec.store == nullptr, spec.kind == OptionKind::kMode) << spec.name;
  }
}

TEST(OptionTable, ExpandsFiguresFromTheCatalogue) {
  // The pair count comes from UnitCatalogue, so the test follows the catalogue as it grows, while
  // 1-17 is spelled out and a changed digit range fails here. The unknown name must keep its
  // braces.
  EXPECT_EQ(ExpandFigures("{pairs} pairs, {min_digits}-{max_digits} {unknown}"),
            std::to_string(UnitCatalogue::kFactorPairCount) + " pairs, 1-17 {unknown}");
}

}  // namespace
}  // namespace kanzaro::cli
