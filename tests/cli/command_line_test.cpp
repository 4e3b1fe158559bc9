// kanzaro-convert's arguments: which stream gets what, and the exit statuses.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/category_list.h"
#include "kanzaro/app_info.h"
#include "tests/cli/command_line_run.h"

namespace kanzaro::cli {
namespace {

using StatusCase = RunCase;

// The tests call RunCommandLine in-process over string streams and compare the exit status,
// standard output and standard error with literal texts. In the table, status 0 means that
// everything converted, 1 that a value or a name was refused, and 2 that the arguments had the
// wrong form. An error about one value goes to standard output in place of its result, so results
// stay lined up with values, while an error about names or arguments goes to standard error with
// standard output left empty. The later tests cover the terminal hint, an inferred category, help,
// the list and a failed write.
TEST(RunCommandLine, StreamsAndExitStatuses) {
  // clang-format off
  const StatusCase cases[] = {
      {"values", {"length", "km", "mile", "1", "2"}, "",
       0, "0.621371192\n1.242742384\n", ""},
      {"negative value is no option", {"length", "m", "mm", "-5"}, "",
       0, "-5000\n", ""},
      {"bad value keeps its line", {"length", "km", "mile", "1", "abc", "2"}, "",
       1, "0.621371192\nerror: not a number (文字列は入力できません)\n1.242742384\n", ""},
      {"overflowing value", {"length", "m", "mm", "1e308"}, "",
       1, "error: overflow: the number or its result is beyond the double range\n", ""},
      {"unknown unit", {"length", "xyz", "mm", "1"}, "",
       1, "", "error: unknown unit \"xyz\" in length\n"},
      {"unknown category, stdin untouched", {"xyz", "m", "mm"}, "1\n",
       1, "", "error: unknown category or unit \"xyz\"\n"},
      // A temperature's own unit gives back the text, but only once it reads as a number.
      {"temperature identity", {"temperature", "K", "K", "300", "+1.50", "-0"}, "",
       0, "300\n+1.50\n-0\n", ""},
      {"temperature identity, not numbers", {"temperature", "K", "K", "abc", "", "1\n2", "\x1B[31mX"}, "",
       1, "error: not a number (文字列は入力できません)\nerror: not a number (文字列は入力できません)\n"
          "error: not a number (文字列は入力できません)\nerror: not a number (文字列は入力できません)\n", ""},
      {"temperature identity, overflow", {"temperature", "degC", "ﾟC", "1e999"}, "",
       1, "error: overflow: the number or its result is beyond the double range\n", ""},
      {"column from stdin", {"temperature", "K", "degC"}, "300\n0\n",
       0, "26.85\n-273.15\n", ""},
      {"column with a bad line", {"temperature", "K", "degC"}, "300\nx\n",
       1, "26.85\nerror: not a number (文字列は入力できません)\n", ""},
      {"batch", {"--batch"}, "angle\tdeg\trad\t180\n",
       0, "3.14159274\n", ""},
      {"batch with a bad line", {"--batch"}, "angle\tdeg\trad\t180\nangle\tdeg\n",
       1, "3.14159274\nerror: expected 4 TAB-separated fields (CATEGORY FROM TO VALUE) or 3 (FROM TO VALUE), got 2\n", ""},
      // Echoed names can neither drive the terminal nor carry broken UTF-8.
      {"C1 control in a category", {"\xC2\x9B" "31m", "m", "km", "1"}, "",
       1, "", "error: unknown category or unit \"\\xC2\\x9B31m\"\n"},
      {"invalid UTF-8 in a unit", {"length", "m\xFF\xE3\x81", "km", "1"}, "",
       1, "", "error: unknown unit \"m\\xFF\\xE3\\x81\" in length\n"},
      {"escape in an option", {"--\x1B[2J"}, "", 2, "", "unknown option \"--\\x1B[2J\""},
      {"exact values", {"--exact", "volume", "USgal", "m3", "1", "2"}, "",
       0, "0.003785411784\n0.007570823568\n", ""},
      {"exact column", {"--exact", "volume", "bbl", "USgal"}, "1\n0.5\r\n",
       0, "42\n21\n", ""},
      {"exact batch", {"--exact", "--batch"}, "volume\tbbl\tUSgal\t1\nangle\tdeg\trad\t180\n",
       0, "42\n3.14159265358979\n", ""},
      // Temperature converts by its formulas with or without --exact.
      {"exact temperature", {"--exact", "temperature", "K", "degC", "300"}, "",
       0, "26.85\n", ""},
      {"exact temperature identity", {"--exact", "temperature", "K", "K", "abc"}, "",
       1, "error: not a number (文字列は入力できません)\n", ""},
      {"exact, bad value keeps its line", {"--exact", "length", "m", "mm", "x", "1"}, "",
       1, "error: not a number (文字列は入力できません)\n1000\n", ""},
      {"exact, unknown category", {"--exact", "xyz", "m", "mm", "1"}, "",
       1, "", "error: unknown category or unit \"xyz\"\n"},
      {"explain, unknown unit", {"--explain", "length", "km", "kg"}, "",
       1, "", "error: unknown unit \"kg\" in length; \"kg\" has the dimension kg (a mass)"},
      {"explain temperature", {"--explain", "temperature", "K", "degC"}, "",
       0, "formula steps  subtract 273.15\ntrusted digits 15\n", ""},
      {"exact alone", {"--exact"}, "", 2, "", "--exact goes with"},
      {"exact with another option", {"--exact", "--list"}, "", 2, "", "--exact goes with"},
      {"exact twice", {"--exact", "--exact", "length", "m", "mm"}, "", 2, "", "--exact goes with"},
      {"exact batch with argument", {"--exact", "--batch", "x"}, "",
       2, "", "--batch takes no arguments"},
      {"exact too few arguments", {"--exact", "length", "m"}, "", 2, "", "usage:"},
      {"explain too few", {"--explain", "length", "km"}, "",
       2, "", "--explain takes [CATEGORY] FROM TO"},
      {"explain with a value", {"--explain", "length", "km", "mile", "1"}, "",
       2, "", "--explain takes [CATEGORY] FROM TO"},
      {"audit with argument", {"--audit", "length"}, "", 2, "", "--audit takes no arguments"},
      // Names as engineers type them; the category left out where FROM names it.
      {"category inferred", {"km", "mile", "1", "2"}, "",
       0, "0.621371192\n1.242742384\n", ""},
      {"inferred column", {"psi", "kPa"}, "1\n", 0, "6.894873272\n", ""},
      {"forgiving names", {"ｌｅｎｇｔｈ", "ＫＭ", "Mile", "1"}, "", 0, "0.621371192\n", ""},
      {"aliases", {"temperature", "℃", "°F", "100"}, "", 0, "212\n", ""},
      {"different categories", {"km", "kPa", "1"}, "",
       1, "", "error: \"km\" is a unit of length and \"kPa\" of pressure; FROM and TO must be of one category\n"},
      {"suggestion", {"length", "kmm", "m", "1"}, "",
       1, "", "error: unknown unit \"kmm\" in length; did you mean km?\n"},
      {"direction override escaped", {"\u202Ehtgnel", "km", "mile", "1"}, "",
       1, "", "error: unknown category or unit \"\\xE2\\x80\\xAEhtgnel\"\n"},
      {"list one category", {"--list", "角度"}, "",
       0, " 7  angle                 角度\n     0  deg         deg  (also °, degree)\n"
          "     1  rad         rad  (also radian)\n     2  grad        grad  (also gon)\n", ""},
      {"list an unknown category", {"--list", "angel"}, "",
       1, "", "error: unknown category \"angel\"; did you mean angle?\n"},
      {"no arguments", {}, "", 2, "", "usage: kanzaro-convert"},
      {"too few arguments", {"length", "m"}, "", 2, "", "usage: kanzaro-convert"},
      {"unknown option", {"--frobnicate"}, "", 2, "", "unknown option \"--frobnicate\""},
      {"option with extra argument", {"--batch", "file.tsv"}, "", 2, "", "usage:"},
      {"list with extra arguments", {"--list", "length", "m"}, "", 2, "", "usage:"},
  };
  // clang-format on
  for (const StatusCase& c : cases) {
    // RunWith builds new streams for each row, so no row sees the text of another. Input is used
    // by the rows that leave the values out or give --batch.
    const Outcome run = RunWith(c.args, c.input);
    EXPECT_EQ(run.status, c.status) << c.name;
    // The match is exact, down to the last newline. For the values 1, abc and 2 it demands three
    // lines with the error in the middle, which holds the rule that the nth output line belongs to
    // the nth value.
    EXPECT_EQ(run.out, c.out) << c.name;
    // A substring is enough here, because a usage error is followed by more text than the row
    // spells out. An empty err_contains is found at position 0 of any string, so for those rows
    // this check passes whatever was written.
    EXPECT_NE(run.err.find(c.err_contains), std::string::npos) << c.name << ": " << run.err;
    // An empty expectation means that standard error must stay silent. The search above can't show
    // that, so these rows need the comparison with "" as well.
    if (*c.err_contains == '\0') {
      EXPECT_EQ(run.err, "") << c.name;
    }
  }
}

// Typed at a terminal, the values come one a line until the end-of-input
// keys: one line on standard error says so, and nothing else does.
TEST(RunCommandLine, HintsAtTheEndOfInputKeysOnATerminalOnly) {
  // One row pairs the arguments with whether standard input counts as a terminal, and holds the
  // whole of standard error, not just a part of it.
  struct HintCase {
    std::vector<std::string_view> args;
    bool terminal;
    const char* err;
  };
  // The first two rows are the modes that read standard input, each with its own wording. The last
  // two change one thing each from the first row: no terminal, then a value among the arguments,
  // so that nothing has to be typed. Either change must silence the hint.
  const HintCase cases[] = {
      {{"length", "km", "mile"},
       true,
       "kanzaro-convert: reading VALUEs from the terminal, one a line; end with Ctrl+Z then "
       "Enter\n"},
      {{"--batch"},
       true,
       "kanzaro-convert: reading CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE lines from the terminal; end "
       "with Ctrl+Z then Enter\n"},
      {{"length", "km", "mile"}, false, ""},
      {{"length", "km", "mile", "1"}, true, ""},
  };
  for (const HintCase& c : cases) {
    // The same single line serves both modes: it is a complete value for a column, but only one
    // field for --batch.
    std::istringstream in("1\n");
    std::ostringstream out;
    std::ostringstream err;
    // The name of the end-of-input keys is passed in with the streams, so the expected text is the
    // same on whatever platform the test runs.
    RunCommandLine(c.args, Streams{in, out, err, c.terminal, "Ctrl+Z then Enter"});
    EXPECT_EQ(err.str(), c.err) << c.args.size() << " arguments, terminal " << c.terminal;
    // The hint must not take the place of the work. A value of 1 km gives 0.621371192, which
    // starts with "0.62"; the batch line "1" has one field where three or four are needed, so its
    // output starts with "erro" from "error:".
    EXPECT_EQ(out.str().substr(0, 4), c.args.front() == "--batch" ? "erro" : "0.62");
  }
}

// Two unit names are enough for --explain, since "mile" settles the category. The table above
// holds the opposite case: "length km" is also two words, but the first names a category, so TO is
// lacking and the status is 2.
TEST(RunCommandLine, ExplainInfersTheCategory) {
  const Outcome explained = RunWith({"--explain", "mile", "km"});
  EXPECT_EQ(explained.status, 0);
  // Searching backwards from position 0 can match only at the start, so this is a starts-with
  // test. The newline in the text makes sure that 1.609344 is the whole number and not the
  // beginning of a longer one.
  EXPECT_EQ(explained.out.rfind("listed factor  1.609344\n", 0), 0u) << explained.out;
  EXPECT_EQ(explained.err, "");
}

// Help that was asked for is a result: standard output, status 0, nothing on standard error. The
// usage text after wrong arguments goes to standard error with status 2 instead.
TEST(RunCommandLine, HelpAndVersionGoToStdout) {
  const Outcome help = RunWith({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("kanzaro-convert converts", 0), 0u);
  EXPECT_NE(help.out.find("usage: kanzaro-convert CATEGORY FROM TO VALUE..."), std::string::npos);
  EXPECT_NE(help.out.find("Exit status"), std::string::npos);
  EXPECT_EQ(help.err, "");

  const Outcome version = RunWith({"--version"});
  EXPECT_EQ(version.status, 0);
  // The expected line is built from kVersionText, so a new version number needs no change here.
  EXPECT_EQ(version.out, std::string("kanzaro-convert ") + kVersionText + "\n");
}

TEST(RunCommandLine, ListShowsEveryCategoryAndUnit) {
  const Outcome list = RunWith({"--list"});
  EXPECT_EQ(list.status, 0);
  std::vector<std::string> lines;
  std::istringstream in(list.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The expected number of lines is summed from the engine's own tables, so a category or unit
  // that the list leaves out shows up as a wrong count.
  std::size_t units = 0;
  for (int count : kUnitCounts) units += static_cast<std::size_t>(count);
  // This has to be an ASSERT: the checks below index lines from both ends, and on an empty list
  // lines[0] and lines.size() - 4 would reach outside the vector.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kCategoryCount) + units)
      << "a line for each category and each unit";
  EXPECT_EQ(lines[0], " 0  length                長さ");
  EXPECT_EQ(lines[1], "     0  mm          mm");
  EXPECT_EQ(lines.back(), "     2  K           K  (also kelvin)");
  // Temperature is the last category and has three units, numbered 0 to 2, so its heading is
  // fourth from the end and degC third.
  EXPECT_EQ(lines[lines.size() - 4], "12  temperature           温度");
  EXPECT_EQ(lines[lines.size() - 3], "     0  degC        ﾟC  (also °C, ℃)");
}

TEST(RunCommandLine, OutputThatCannotBeWrittenFails) {
  std::istringstream in;
  // A stream without a buffer is in the bad state from the start, so every write to it fails.
  std::ostream broken(nullptr);
  std::ostringstream err;
  const std::vector<std::string_view> args = {"length", "m", "mm", "1"};
  // The request itself is valid and would give 1000 with status 0. The 1 therefore comes from the
  // failed write alone, which a script must be able to notice.
  EXPECT_EQ(RunCommandLine(args, Streams{in, broken, err}), 1);
  EXPECT_NE(err.str().find("writing the output failed"), std::string::npos);
}

}  // namespace
}  // namespace kanzaro::cli
