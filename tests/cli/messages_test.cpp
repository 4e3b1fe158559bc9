// The message catalogue and the option table in both languages, and the
// language chosen for a run.
#include "cli/messages.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "cli/command_line.h"
#include "cli/options/option_table.h"
#include "cli/options/option_texts.h"
#include "cli/options/usage.h"

namespace kanzaro::cli {
namespace {

// The {fields} a text fills in.
std::set<std::string> FieldsOf(std::string_view text) {
  // A set ignores order and repetition, so a translation may move its {fields} to suit its own
  // word order and still compare equal.
  std::set<std::string> fields;
  // The regex iterator keeps iterators into the string it walks, so the text is copied into a
  // string that lives as long as the loop.
  const std::string copy(text);
  const std::regex field(R"(\{[a-z_]+\})");
  for (auto it = std::sregex_iterator(copy.begin(), copy.end(), field);
       it != std::sregex_iterator(); ++it) {
    fields.insert(it->str());
  }
  return fields;
}

TEST(Messages, EveryKeyHasBothLanguages) {
  std::set<std::string_view> keys;
  for (const MessageText& message : Messages()) {
    // The second member of insert's result is false when the key is already there, which is how a
    // duplicate is found.
    EXPECT_TRUE(keys.insert(message.key).second) << "twice: " << message.key;
    EXPECT_FALSE(message.english.empty()) << message.key;
    EXPECT_FALSE(message.japanese.empty()) << message.key;
    EXPECT_NE(message.english, message.japanese) << message.key;
    // A field that stands in one language only would either lose its value there or never be
    // filled in.
    EXPECT_EQ(FieldsOf(message.english), FieldsOf(message.japanese)) << message.key;
    // An error line keeps its "error:" in both languages: scripts look for it.
    EXPECT_EQ(message.english.starts_with("error: "), message.japanese.starts_with("error: "))
        << message.key;
  }
  for (const OptionSpec& spec : Options()) {
    EXPECT_FALSE(spec.help_ja.empty()) << spec.name;
    EXPECT_EQ(FieldsOf(spec.help), FieldsOf(spec.help_ja)) << spec.name;
  }
  for (const UsageForm& form : UsageForms()) {
    // A usage form may go without a note, but then it must do so in both languages.
    EXPECT_EQ(form.note.empty(), form.note_ja.empty()) << FormArguments(form);
  }
}

TEST(Messages, LanguageOfLocale) {
  struct Case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    Language language;
  };
  // The first variable that isn't empty decides, in the order lc_all, lc_messages, lang, even if
  // it only says C: "C" before "ja_JP.UTF-8" gives English. The encoding after the dot plays no
  // part, and with all three empty the language is English.
  const Case cases[] = {
      {"", "", "ja_JP.UTF-8", Language::kJapanese},   {"", "", "ja", Language::kJapanese},
      {"", "", "en_US.UTF-8", Language::kEnglish},    {"", "", "", Language::kEnglish},
      {"C", "", "ja_JP.UTF-8", Language::kEnglish},   {"", "ja_JP.eucJP", "C", Language::kJapanese},
      {"ja_JP.UTF-8", "C", "C", Language::kJapanese}, {"", "POSIX", "ja_JP", Language::kEnglish},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageOfLocale(c.lc_all, c.lc_messages, c.lang), c.language)
        << c.lc_all << "|" << c.lc_messages << "|" << c.lang;
  }
}

// Every line of --help fits 79 columns, a wide character taking two.
TEST(Messages, HelpFitsItsWidthInBothLanguages) {
  for (const Language language : {Language::kEnglish, Language::kJapanese}) {
    // HelpText takes no language; it follows the one set here, which stays in force after the
    // loop.
    SetMessageLanguage(language);
    // The braces matter: with parentheses this line would declare a function named help instead of
    // a stream.
    std::istringstream help{std::string(HelpText())};
    for (std::string line; std::getline(help, line);) {
      std::size_t columns = 0;
      for (std::size_t at = 0; at < line.size();) {
        // Where char is signed, a lead byte such as 0xE3 would be negative and pass for ASCII, so
        // it is made unsigned before the comparisons.
        const auto lead = static_cast<unsigned char>(line[at]);
        // The lead byte of a UTF-8 sequence tells its length, and stepping by that length keeps
        // the index on lead bytes. The character 長 starts with 0xE9, so it is taken as 3 bytes.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Half-width katakana, U+FF61 to U+FF9F, take three bytes but one column. Strings compare
        // as unsigned bytes, which for UTF-8 is code point order, so two comparisons bound the
        // range. The mark in ﾟC is its upper end, so that symbol counts as 2 columns, not 3.
        const bool half_width = line.compare(at, 3, "\xEF\xBD\xA1") >= 0 &&
                                line.compare(at, 3, "\xEF\xBE\x9F") <= 0 && length == 3;
        columns += length >= 3 && !half_width ? 2 : 1;
        at += length;
      }
      // The synopsis and the examples, commands as typed, may run past it.
      if (line.find("kanzaro-convert ") == std::string::npos) {
        EXPECT_LE(columns, 79u) << line;
      }
    }
  }
  // The language belongs to the process, not to the test, so it is put back for tests that expect
  // English.
  SetMessageLanguage(Language::kEnglish);
}

struct LanguageRun {
  int status;
  std::string out;
  std::string err;
};

// Works like RunWith but sets the user's language in the streams. Standard input is always empty,
// so the requests passed here must carry their values as arguments.
LanguageRun RunIn(Language language, std::vector<std::string_view> args) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  Streams streams{in, out, err};
  streams.language = language;
  const int status = RunCommandLine(args, streams);
  return {status, out.str(), err.str()};
}

TEST(Messages, TheUsersLanguageOrLang) {
  const LanguageRun japanese = RunIn(Language::kJapanese, {"length", "km", "mile", "x"});
  EXPECT_EQ(japanese.out, "error: 数値ではありません（文字列は入力できません）\n");
  // The user's language is Japanese in this run too; --lang overrides it.
  const LanguageRun chosen =
      RunIn(Language::kJapanese, {"--lang", "en", "length", "km", "mile", "x"});
  EXPECT_EQ(chosen.out, "error: not a number (文字列は入力できません)\n");
  // The --lang=ja form must take effect before the unknown option after it is reported, since that
  // error and the usage text are already Japanese.
  const LanguageRun usage = RunIn(Language::kEnglish, {"--lang=ja", "--bogus"});
  EXPECT_EQ(usage.status, kExitUsage);
  EXPECT_TRUE(usage.err.starts_with("error: 知らないオプションです：\"--bogus\"\n使い方: "))
      << usage.err;
  const LanguageRun help = RunIn(Language::kJapanese, {"--help"});
  EXPECT_TRUE(help.out.starts_with("kanzaro-convert は工学量を")) << help.out;
  EXPECT_NE(help.out.find("  --lang en|ja"), std::string::npos);
  // A refused language changes nothing: the error is worded in the user's own, here English.
  const LanguageRun wrong = RunIn(Language::kEnglish, {"--lang", "fr", "--list"});
  EXPECT_EQ(wrong.status, kExitUsage);
  EXPECT_TRUE(wrong.err.starts_with("error: --lang takes en or ja, not \"fr\"")) << wrong.err;
  SetMessageLanguage(Language::kEnglish);
}

// The texts about unit names, in either language, from one request each.
TEST(Messages, UnitNameErrorsInBothLanguages) {
  // The rows cover one kind of name error each, among them a misspelling, a spelling that fits two
  // units of different sizes, gauge against absolute pressure, and a prefix that the unit doesn't
  // take.
  struct Case {
    std::vector<std::string_view> args;
    std::string_view english;
    std::string_view japanese;
  };
  // clang-format off
  const Case cases[] = {
      {{"length", "kmm", "m", "1"},
       "error: unknown unit \"kmm\" in length; did you mean km?",
       "error: 知らない単位です：\"kmm\"（length）。km のことですか？"},
      {{"pressure", "MPA", "kPa", "1"},
       "error: unknown unit \"MPA\" in pressure; \"MPA\" could be MPa or mPa, of different sizes; "
       "write it in the case of the one meant",
       "error: 知らない単位です：\"MPA\"（pressure）。\"MPA\" は MPa または mPa と読めますが、"
       "大きさが異なります。意図する単位の大文字・小文字どおりに書いてください"},
      {{"kg", "m", "1"},
       "error: \"kg\" has the dimension kg (a mass), which is no category's; a weight is a force: "
       "kgf, tf, lbf, N",
       "error: \"kg\" の次元は kg（質量）で、どの分類の次元でもありません。重さは力です："
       "kgf, tf, lbf, N"},
      {{"MPaG", "kPa(abs)", "1"},
       "error: \"MPaG\" is gauge and \"kPa(abs)\" absolute: the two differ by the local "
       "atmospheric pressure, which is not known; convert gauge to gauge or absolute to absolute, "
       "and add the atmosphere yourself (the standard atmosphere is 101325 Pa, 1 atm)",
       "error: \"MPaG\" はゲージ圧、\"kPa(abs)\" は絶対圧です：両者の差はその場の大気圧で、"
       "それは分かりません。ゲージ圧はゲージ圧へ、絶対圧は絶対圧へ換算し、大気圧はご自分で"
       "加えてください（標準大気圧は 101325 Pa、1 atm）"},
      {{"mile", "kPa", "1"},
       "error: \"mile\" is a unit of length and \"kPa\" of pressure; FROM and TO must be of one "
       "category",
       "error: \"mile\" は length の単位、\"kPa\" は pressure の単位です。FROM と TO "
       "は同じ分類の単位にしてください"},
      {{"length", "kin", "m", "1"},
       "error: unknown unit \"kin\" in length; \"kin\" is no unit: the prefix k is not used with "
       "in (inch)",
       "error: 知らない単位です：\"kin\"（length）。\"kin\" は単位ではありません：接頭語 k は "
       "in（inch）には付けません"},
      {{"prssure", "psi", "kPa", "1"},
       "error: unknown category or unit \"prssure\"; did you mean pressure?",
       "error: 知らない分類または単位です：\"prssure\"。pressure のことですか？"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Japanese between two English runs: no text made in one language is kept for the other.
    for (const Language language : {Language::kEnglish, Language::kJapanese, Language::kEnglish}) {
      const LanguageRun run = RunIn(language, c.args);
      const std::string_view expected = language == Language::kJapanese ? c.japanese : c.english;
      // Only the first line is compared. Without a newline find gives npos, and substr then
      // returns the whole text.
      const std::string first_line = run.err.substr(0, run.err.find('\n'));
      EXPECT_EQ(first_line, expected) << c.args[0] << " " << c.args[1];
      // A name that can't be resolved is status 1, not the usage status 2, because the arguments
      // had the right form.
      EXPECT_EQ(run.status, 1) << c.args[0];
    }
  }
  SetMessageLanguage(Language::kEnglish);
}

// The labels of --explain and --list-symbols in plain text follow the
// language; the records' field names do not (tested with the records).
TEST(Messages, PlainLabelsInBothLanguages) {
  // The padding spaces are part of each label, so a change of column width fails as well. Wide
  // characters count double: 表の係数 takes 8 columns plus 9 spaces, 逆向きの表の係数 16 plus 1, both 17.
  struct Label {
    std::string_view english;
    std::string_view japanese;
  };
  struct Case {
    std::vector<std::string_view> args;
    std::vector<Label> labels;  // each at the start of a line
  };
  // clang-format off
  const Case cases[] = {
      {{"--explain", "length", "km", "mile"},
       {{"listed factor  ", "表の係数         "}, {"mirror factor  ", "逆向きの表の係数 "},
        {"product        ", "積               "}, {"exact factor   ", "正確な係数       "},
        {"exact ratio    ", "正確な比         "}, {"deviation      ", "相対誤差         "},
        {"trusted digits ", "信頼できる桁数   "}}},
      {{"--explain", "temperature", "degC", "degF"},
       {{"formula steps  ", "換算式の手順   "}, {"trusted digits ", "信頼できる桁数 "}}},
      {{"--explain", "bar", "MPa"},
       {{"definition factor ", "定義の係数     "}, {"exact ratio       ", "正確な比       "},
        {"trusted digits    ", "信頼できる桁数 "}}},
      {{"--list-symbols"},
       {{"Symbols (with [prefixes] where SI prefixes apply", "記号（SI 接頭語を付けられるものに"},
        {"Prefixes: ", "接頭語： "}, {"Words:\n", "単語：\n"}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (const Language language : {Language::kEnglish, Language::kJapanese}) {
      const LanguageRun run = RunIn(language, c.args);
      EXPECT_EQ(run.status, 0) << c.args[0] << run.err;
      // The added newline lets a label on the first line be found like the others, as every search
      // begins with a newline to match only at the start of a line.
      const std::string out = "\n" + run.out;
      for (const Label& label : c.labels) {
        const bool japanese = language == Language::kJapanese;
        // Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on "\n" + string.
        std::string shown(1, '\n');
        shown += japanese ? label.japanese : label.english;
        std::string other(1, '\n');
        other += japanese ? label.english : label.japanese;
        EXPECT_NE(out.find(shown), std::string::npos) << c.args.back() << ": " << shown;
        // The other language's label must be absent too, or output that mixed both would pass.
        EXPECT_EQ(out.find(other), std::string::npos) << c.args.back() << ": " << other;
      }
    }
  }
  const LanguageRun symbols = RunIn(Language::kJapanese, {"--list-symbols"});
  EXPECT_NE(symbols.out.find(" [接頭語]\n"), std::string::npos);
  EXPECT_NE(symbols.out.find(" [分量接頭語]\n"), std::string::npos);
  EXPECT_NE(symbols.out.find("：大きさとしては読みません。"), std::string::npos);
  // Searching without the opening bracket also catches a longer English tag that ends in
  // "prefixes]".
  EXPECT_EQ(symbols.out.find("prefixes]"), std::string::npos);
  SetMessageLanguage(Language::kEnglish);
}

}  // namespace
}  // namespace kanzaro::cli
