// The output options through RunCommandLine: digits, notation, records, --all
// and the encodings, in every mode that takes them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/cp932.h"
#include "tests/cli/command_line_run.h"

namespace kanzaro::cli {
namespace {

using Case = RunCase;

void Check(const Case& c) {
  const Outcome run = RunWith(c.args, c.input);
  EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
  EXPECT_EQ(run.out, c.out) << c.name;
}

TEST(OutputOptions, DigitsAndNotationInEveryMode) {
  // clang-format off
  const Case cases[] = {
      {"digits, values", {"--digits", "4", "length", "km", "mile", "1", "x"}, "",
       1, "0.6214\nerror: not a number (文字列は入力できません)\n"},
      {"digits auto, US gal", {"--digits", "auto", "volume", "USgal", "m3", "1"}, "", 0, "0.003785\n"},
      {"digits auto, exact factor", {"--digits=auto", "length", "ft", "m", "1"}, "", 0, "0.3048\n"},
      {"digits auto with --exact", {"--exact", "--digits", "auto", "volume", "USgal", "m3", "1"}, "",
       0, "0.003785411784\n"},
      {"digits auto, temperature", {"--digits", "auto", "temperature", "K", "degC", "300"}, "",
       0, "26.85\n"},
      {"digits, column", {"--digits", "3", "time", "s", "d"}, "86400\n",
       0, "1\n"},
      {"digits, batch", {"--batch", "--digits", "auto"}, "time\ts\td\t86400\nvolume\tUSgal\tm3\t1\n",
       0, "1\n0.003785\n"},
      {"17 digits", {"--digits", "17", "length", "mm", "cm", "1"}, "", 0, "0.10000000000000001\n"},
      {"sci", {"--notation", "sci", "length", "km", "m", "12.3"}, "", 0, "1.23E+04\n"},
      {"eng, batch", {"--batch", "--notation", "eng"}, "length\tkm\tm\t12.3\n", 0, "12.3E+03\n"},
      {"eng with digits", {"--notation", "eng", "--digits", "2", "length", "m", "km", "0.47"}, "",
       0, "470E-06\n"},
      // Asked for a form, an identity writes its number in it.
      {"sci, temperature identity", {"--notation", "sci", "temperature", "K", "K", "300"}, "",
       0, "3E+02\n"},
      {"default identity keeps the text", {"temperature", "K", "K", "+3.00"}, "", 0, "+3.00\n"},
      {"digits out of range", {"--digits", "18", "length", "m", "mm", "1"}, "", 2, ""},
      {"digits zero", {"--digits", "0", "length", "m", "mm", "1"}, "", 2, ""},
      {"unknown notation", {"--notation", "fix", "length", "m", "mm", "1"}, "", 2, ""},
  };
  // clang-format on
  for (const Case& c : cases) Check(c);
}

TEST(OutputOptions, RecordsEchoTheRequest) {
  // clang-format off
  const Case cases[] = {
      {"tsv values", {"--format", "tsv", "length", "km", "mile", "1", "x"}, "",
       1, "length\tkm\tmile\t1\t0.621371192\tok\t\tlisted\t\n"
          "length\tkm\tmile\tx\t\terror\tnot a number (文字列は入力できません)\tlisted\t\n"},
      {"csv column", {"--format", "csv", "長さ", "km", "mile"}, "1\n\"1,5\"\n",
       1, "長さ,km,mile,1,0.621371192,ok,,listed,\n"
          "長さ,km,mile,\"\"\"1,5\"\"\",,error,not a number (文字列は入力できません),listed,\n"},
      {"json batch", {"--batch", "--format", "json"}, "length\tkm\tmile\t1\nlength\tkm\n",
       1, "{\"category\":\"length\",\"from\":\"km\",\"to\":\"mile\",\"value\":\"1\","
          "\"result\":\"0.621371192\",\"status\":\"ok\",\"message\":\"\",\"basis\":\"listed\",\"reference\":\"\"}\n"
          "{\"category\":\"length\",\"from\":\"km\",\"to\":\"\",\"value\":\"\",\"result\":\"\","
          "\"status\":\"error\",\"message\":\"expected 4 TAB-separated fields (CATEGORY FROM TO "
          "VALUE) or 3 (FROM TO VALUE), got 2\",\"basis\":\"\",\"reference\":\"\"}\n"},
      // A fifth field's TAB never reaches a TSV field.
      {"tsv batch, tab in value", {"--batch", "--format", "tsv"}, "length\tkm\tmile\t1\t2\n",
       1, "length\tkm\tmile\t1\\x092\t\terror\texpected 4 TAB-separated fields (CATEGORY FROM TO "
          "VALUE) or 3 (FROM TO VALUE), got 5\t\t\n"},
      {"json, quote and backslash", {"--format", "json", "length", "km", "mile", "\"\\"}, "",
       1, "{\"category\":\"length\",\"from\":\"km\",\"to\":\"mile\",\"value\":\"\\\"\\\\\","
          "\"result\":\"\",\"status\":\"error\",\"message\":\"not a number (文字列は入力できません)\","
          "\"basis\":\"listed\",\"reference\":\"\"}\n"},
      {"tsv with digits", {"--format", "tsv", "--digits", "auto", "volume", "USgal", "m3", "1"}, "",
       0, "volume\tUSgal\tm3\t1\t0.003785\tok\t\tlisted\t\n"},
  };
  // clang-format on
  for (const Case& c : cases) Check(c);
}

TEST(OutputOptions, AllUnitsInCatalogueOrder) {
  // clang-format off
  const Case cases[] = {
      {"plain", {"--all", "angle", "deg", "180"}, "",
       0, "180 deg\n3.14159274 rad\n199.99999998 grad\n"},
      {"exact, digits", {"--all", "--exact", "--digits", "6", "angle", "deg", "180"}, "",
       0, "180 deg\n3.14159 rad\n200 grad\n"},
      {"two values, one bad", {"--all", "temperature", "degC", "100", "x"}, "",
       1, "100 ﾟC\n212 ﾟF\n373.15 K\nerror: not a number (文字列は入力できません)\n"
          "error: not a number (文字列は入力できません)\nerror: not a number (文字列は入力できません)\n"},
      {"csv", {"--all", "--format", "csv", "--notation", "eng", "time", "h", "1"}, "",
       0, "time,h,s,1,3.6E+03,ok,,listed,\ntime,h,min,1,60E+00,ok,,listed,\n"
          "time,h,h,1,1E+00,ok,,listed,\ntime,h,d,1,41.666667E-03,ok,,listed,\n"},
      {"category inferred from FROM", {"--all", "--format", "tsv", "grad", "1"}, "",
       0, "angle\tgrad\tdeg\t1\t0.9\tok\t\tlisted\t\nangle\tgrad\trad\t1\t0.015707963\tok\t\tlisted\t\n"
          "angle\tgrad\tgrad\t1\t1\tok\t\tlisted\t\n"},
      {"no value", {"--all", "angle", "deg"}, "", 2, ""},
      {"unknown FROM", {"--all", "angle", "zz", "1"}, "", 1, ""},
  };
  // clang-format on
  for (const Case& c : cases) Check(c);
}

// A file from Japanese Windows: CP932 in, CP932 out; UTF-8 with its mark.
TEST(OutputOptions, Encodings) {
  const std::string cp932_line = "\x92\xB7\x82\xB3\tkm\tmile\t1\n";  // 長さ km mile 1
  // Far beyond what the decoder holds back waiting for a line end.
  const std::string endless = std::string(200000, 'a') + "\n" + cp932_line;
  // clang-format off
  const Case cases[] = {
      {"cp932 batch", {"--batch", "--encoding", "cp932"}, cp932_line.c_str(), 0, "0.621371192\n"},
      {"cp932 out", {"--encoding", "cp932", "--all", "time", "d", "1"}, "",
       0, "86400 \x95\x62(s)\n1440 \x95\xAA(min)\n24 \x8E\x9E(h)\n1 \x93\xFA(d)\n"},
      {"cp932 records echo", {"--batch", "--encoding", "cp932", "--format", "csv"},
       cp932_line.c_str(), 0, "\x92\xB7\x82\xB3,km,mile,1,0.621371192,ok,,listed,\n"},
      {"utf-8-bom writes the mark once", {"--encoding", "utf-8-bom", "length", "km", "mile", "1", "2"},
       "", 0, "\xEF\xBB\xBF" "0.621371192\n1.242742384\n"},
      {"a mark on input is skipped", {"--batch"}, "\xEF\xBB\xBF長さ\tkm\tmile\t1\n", 0, "0.621371192\n"},
      {"and with utf-8-bom", {"--batch", "--encoding", "utf-8-bom"}, "\xEF\xBB\xBF" "0\t3\t7\t1\n",
       0, "\xEF\xBB\xBF" "0.621371192\n"},
      // Only at the very start: later it is a wrong name like any other.
      {"a mark inside is kept", {"--batch"}, "0\t3\t7\t1\n\xEF\xBB\xBF" "0\t3\t7\t1\n",
       1, "0.621371192\nerror: unknown category \"\\xEF\\xBB\\xBF0\"\n"},
      {"cp932 read as utf-8", {"--batch"}, cp932_line.c_str(),
       1, "error: the line is not valid UTF-8 (for a Shift_JIS file use --encoding cp932)\n"},
      {"cp932, an endless line", {"--batch", "--encoding", "cp932"}, endless.c_str(),
       1, "error: line longer than 4096 bytes\n0.621371192\n"},
      {"unknown encoding", {"--encoding", "sjis", "--list"}, "", 2, ""},
  };
  // clang-format on
  for (const Case& c : cases) Check(c);
}

// The same bytes on every platform: iconv here, the code-page API on Windows.
TEST(Cp932, ConvertsBothWays) {
  struct Pair {
    const char* utf8;
    const char* cp932;
  };
  const Pair pairs[] = {
      {"長さ", "\x92\xB7\x82\xB3"},
      {"ﾟC",
       "\xDF"
       "C"},                                             // half-width katakana: one byte
      {"kgf･m", "kgf\xA5m"},                             // U+FF65
      {"力・重量", "\x97\xCD\x81\x45\x8F\x64\x97\xCA"},  // U+30FB
      {"～", "\x81\x60"},                                // U+FF5E, Microsoft's mapping of 0x8160
      {"ASCII\t1.5\r\n", "ASCII\t1.5\r\n"},
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(Utf8ToCp932(p.utf8), p.cp932) << p.utf8;
    EXPECT_EQ(Cp932ToUtf8(p.cp932), p.utf8) << p.utf8;
  }
  EXPECT_EQ(Utf8ToCp932("µm €"), "?m ?");  // no look-alikes
  // A lead byte without its second, and a byte no character starts with.
  EXPECT_EQ(Cp932ToUtf8("a\x92"), "a\xEF\xBF\xBD");
  EXPECT_EQ(Cp932ToUtf8("\x92\x0A"), "\xEF\xBF\xBD\n");
}

// A Shift_JIS name given as an argument is named as such.
TEST(OutputOptions, ArgumentsThatAreNotUtf8) {
  const Outcome run = RunWith({"\x92\xB7\x82\xB3", "km", "mile", "1"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("not valid UTF-8: arguments are read as UTF-8"), std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace kanzaro::cli
