// The message catalogue and the option table in both languages, and the
// language chosen for a run.
#include "cli/messages.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "cli/command_line.h"
#include "cli/option_table.h"
#include "cli/usage.h"

namespace kanzaro::cli {
namespace {

// The {fields} a text fills in.
std::set<std::string> FieldsOf(std::string_view text) {
  std::set<std::string> fields;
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
    EXPECT_TRUE(keys.insert(message.key).second) << "twice: " << message.key;
    EXPECT_FALSE(message.english.empty()) << message.key;
    EXPECT_FALSE(message.japanese.empty()) << message.key;
    EXPECT_NE(message.english, message.japanese) << message.key;
    EXPECT_EQ(FieldsOf(message.english), FieldsOf(message.japanese)) << message.key;
    // An error line keeps its "error:" in both languages: scripts look for it.
    EXPECT_EQ(message.english.starts_with("error: "), message.japanese.starts_with("error: "))
        << message.key;
  }
  for (const OptionSpec& spec : Options()) {
    EXPECT_FALSE(spec.misuse_ja.empty()) << spec.name;
    EXPECT_FALSE(spec.help_ja.empty()) << spec.name;
    EXPECT_EQ(FieldsOf(spec.misuse), FieldsOf(spec.misuse_ja)) << spec.name;
    EXPECT_EQ(FieldsOf(spec.help), FieldsOf(spec.help_ja)) << spec.name;
  }
  for (const UsageForm& form : UsageForms()) {
    EXPECT_EQ(form.note.empty(), form.note_ja.empty()) << form.arguments;
  }
}

TEST(Messages, LanguageOfLocale) {
  struct Case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    Language language;
  };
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
    SetMessageLanguage(language);
    std::istringstream help{std::string(HelpText())};
    for (std::string line; std::getline(help, line);) {
      std::size_t columns = 0;
      for (std::size_t at = 0; at < line.size();) {
        const auto lead = static_cast<unsigned char>(line[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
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
  SetMessageLanguage(Language::kEnglish);
}

struct LanguageRun {
  int status;
  std::string out;
  std::string err;
};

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
  const LanguageRun chosen =
      RunIn(Language::kJapanese, {"--lang", "en", "length", "km", "mile", "x"});
  EXPECT_EQ(chosen.out, "error: not a number (文字列は入力できません)\n");
  const LanguageRun usage = RunIn(Language::kEnglish, {"--lang=ja", "--bogus"});
  EXPECT_EQ(usage.status, kExitUsage);
  EXPECT_TRUE(usage.err.starts_with("error: 知らないオプションです：\"--bogus\"\n使い方: "))
      << usage.err;
  const LanguageRun help = RunIn(Language::kJapanese, {"--help"});
  EXPECT_TRUE(help.out.starts_with("kanzaro-convert は工学量を")) << help.out;
  EXPECT_NE(help.out.find("  --lang en|ja"), std::string::npos);
  const LanguageRun wrong = RunIn(Language::kEnglish, {"--lang", "fr", "--list"});
  EXPECT_EQ(wrong.status, kExitUsage);
  EXPECT_TRUE(wrong.err.starts_with("error: --lang takes en or ja, not \"fr\"")) << wrong.err;
  SetMessageLanguage(Language::kEnglish);
}

}  // namespace
}  // namespace kanzaro::cli
