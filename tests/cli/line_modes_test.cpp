// The --batch and column loops over string streams: one output line for every
// input line, whatever the line holds, and the exit status they return.
#include "cli/modes/line_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "cli/messages.h"
#include "cli/names/unit_lookup.h"
#include "tests/cli/chunked_buffer.h"

namespace kanzaro::cli {
namespace {

constexpr const char* kNotANumber = "error: not a number (文字列は入力できません)";
constexpr const char* kOverflow =
    "error: overflow: the number or its result is beyond the double range";

struct LineCase {
  const char* name;
  const char* input;  // one line, without its '\n'
  const char* expected;
  bool converts;
};

// clang-format off
const LineCase kBatchLines[] = {
    {"display texts",         "長さ\tkm\tmile\t1",           "0.621371192", true},
    {"indices",               "0\t3\t7\t2",                  "1.242742384", true},
    {"ascii spellings",       "temperature\tK\tdegC\t300",   "26.85",       true},
    {"mixed spellings",       "6\t秒(s)\td\t86400",          "1.00000224",  true},
    {"temperature identity",  "temperature\tdegF\tﾟF\t-40.0", "-40.0",      true},
    {"identity, not a number", "temperature\tdegF\tﾟF\tabc", kNotANumber,   false},
    {"identity, empty value", "temperature\tdegC\tdegC\t",   kNotANumber,   false},
    {"identity, overflow",    "temperature\tK\tK\t1e999",     kOverflow,     false},
    {"crlf",                  "angle\tdeg\trad\t180\r",      "3.14159274",  true},
    {"not a number",          "length\tm\tmm\tabc",          kNotANumber,   false},
    {"empty value",           "length\tm\tmm\t",             kNotANumber,   false},
    {"value with space",      "length\tm\tmm\t 1",           kNotANumber,   false},
    {"result overflows",      "length\tm\tmm\t1e308",        kOverflow,     false},
    {"input overflows",       "length\tm\tm\t1e999",         kOverflow,     false},
    {"unknown category",      "lenght\tm\tmm\t1",            "error: unknown category \"lenght\"; did you mean length?", false},
    {"unknown source",        "length\tkg\tmm\t1",           "error: unknown unit \"kg\" in length; \"kg\" has the dimension kg (a mass), which is no category's; a weight is a force: kgf, tf, lbf, N", false},
    {"unknown target",        "pressure\tPa\tpsix\t1",       "error: unknown unit \"psix\" in pressure; did you mean psi?", false},
    {"unit index too big",    "angle\t0\t3\t1",              "error: unknown unit \"3\" in angle", false},
    {"three fields",          "length\tm\t1",
     "error: expected 4 TAB-separated fields (CATEGORY FROM TO VALUE) or 3 (FROM TO VALUE), got 3", false},
    {"five fields",           "length\tm\tmm\t1\t",
     "error: expected 4 TAB-separated fields (CATEGORY FROM TO VALUE) or 3 (FROM TO VALUE), got 5", false},
    // The field count comes before every other error, however the value reads.
    {"five fields, bad name", "lenght\tm\tmm\t1\t2",
     "error: expected 4 TAB-separated fields (CATEGORY FROM TO VALUE) or 3 (FROM TO VALUE), got 5", false},
    {"six fields, identity",  "temperature\tK\tK\t1\t\t2",
     "error: expected 4 TAB-separated fields (CATEGORY FROM TO VALUE) or 3 (FROM TO VALUE), got 6", false},
    {"index out of range",    "4\t15\t0\t1",               "error: unknown unit \"15\" in pressure", false},
    {"category index too big", "13\t0\t0\t1",              "error: unknown category \"13\"", false},
    {"index, not a number",   "0\t3\t7\tx",                kNotANumber,   false},
    {"index identity",        "12\t0\t0\t1e3",             "1e3",         true},
    {"three fields by index", "0\t3\t7",
     "error: expected 4 TAB-separated fields (CATEGORY FROM TO VALUE) or 3 (FROM TO VALUE), got 3", false},
    {"five fields by index",  "0\t3\t7\t\t1",
     "error: expected 4 TAB-separated fields (CATEGORY FROM TO VALUE) or 3 (FROM TO VALUE), got 5", false},
    {"empty line",            "",
     "error: expected 4 TAB-separated fields (CATEGORY FROM TO VALUE) or 3 (FROM TO VALUE), got 1", false},
    {"spaces, not tabs",      "length m mm 1",
     "error: expected 4 TAB-separated fields (CATEGORY FROM TO VALUE) or 3 (FROM TO VALUE), got 1", false},
};
// clang-format on

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(RunBatch, EachLineGivesItsResultOrError) {
  for (const LineCase& c : kBatchLines) {
    std::istringstream in(std::string(c.input) + "\n");
    std::ostringstream out;
    const int status = RunBatch(in, out);
    EXPECT_EQ(out.str(), std::string(c.expected) + "\n") << c.name;
    EXPECT_EQ(status, c.converts ? 0 : 1) << c.name;
  }
}

// All rows in one run: a bad line neither stops the run nor shifts the lines after it.
TEST(RunBatch, WritesExactlyOneLinePerInputLineInOrder) {
  std::string input;
  std::vector<std::string> expected;
  for (int round = 0; round < 2; ++round) {
    for (const LineCase& c : kBatchLines) {
      input += std::string(c.input) + "\n";
      expected.push_back(c.expected);
    }
  }
  std::istringstream in(input);
  std::ostringstream out;
  EXPECT_EQ(RunBatch(in, out), 1);
  const std::string output = out.str();
  EXPECT_EQ(Lines(output), expected);
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'),
            static_cast<std::ptrdiff_t>(expected.size()));
}

TEST(RunBatch, StatusIsZeroOnlyWhenEverythingConverted) {
  std::istringstream good("length\tm\tmm\t1\r\nlength\tmm\tm\t1\r\n");
  std::ostringstream out;
  EXPECT_EQ(RunBatch(good, out), 0);
  EXPECT_EQ(out.str(), "1000\n0.001\n");

  std::istringstream empty("");
  std::ostringstream nothing;
  EXPECT_EQ(RunBatch(empty, nothing), 0);
  EXPECT_EQ(nothing.str(), "");
}

TEST(RunBatch, LastLineWithoutNewlineStillConverts) {
  std::istringstream in("length\tm\tmm\t1\nlength\tm\tmm\t2");
  std::ostringstream out;
  EXPECT_EQ(RunBatch(in, out), 0);
  EXPECT_EQ(out.str(), "1000\n2000\n");
}

// A line beyond the cap becomes one error line; the reader resynchronises at its end.
TEST(RunBatch, OverlongLineIsOneErrorLine) {
  const std::string huge(1'000'000, '7');
  std::istringstream in("length\tm\tmm\t1\nlength\tm\tmm\t" + huge + "\nlength\tm\tmm\t3\n");
  std::ostringstream out;
  EXPECT_EQ(RunBatch(in, out), 1);
  EXPECT_EQ(Lines(out.str()),
            (std::vector<std::string>{"1000", "error: line longer than 4096 bytes", "3000"}));
}

TEST(RunBatch, LinesAcrossReadBoundariesStayWhole) {
  std::string input;
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    input += "length\tm\tmm\t" + std::to_string(i) + (i % 2 == 0 ? "\r\n" : "\n");
    expected += std::to_string(i * 1000) + "\n";
  }
  for (const std::size_t chunk : {1u, 2u, 7u, 4096u}) {
    ChunkedBuffer buffer(input, chunk);
    std::istream in(&buffer);
    std::ostringstream out;
    EXPECT_EQ(RunBatch(in, out), 0) << "chunk " << chunk;
    EXPECT_EQ(out.str(), expected) << "chunk " << chunk;
  }
}

// More output than one block: the blocks are written whole and in order.
TEST(RunBatch, LongRunKeepsEveryLine) {
  std::string input;
  std::string expected;
  for (int i = 0; i < 200'000; ++i) {
    input += "length\tm\tmm\t" + std::to_string(i) + "\n";
    expected += std::to_string(i * 1000) + "\n";
  }
  std::istringstream in(input);
  std::ostringstream out;
  EXPECT_EQ(RunBatch(in, out), 0);
  EXPECT_TRUE(out.str() == expected);  // no 5 MB diff in a failure message
}

ResolvedUnits Units(const char* category, const char* from, const char* to) {
  std::string error;
  const auto units = ResolveUnits(category, from, to, error);
  EXPECT_TRUE(units.has_value()) << error;
  return units.value_or(ResolvedUnits{});
}

TEST(RunColumn, ConvertsOneValueALine) {
  std::istringstream in("1\nabc\n\n2\r\n1e999\n-0.5\n");
  std::ostringstream out;
  EXPECT_EQ(RunColumn(Units("length", "km", "mile"), in, out), 1);
  EXPECT_EQ(Lines(out.str()), (std::vector<std::string>{"0.621371192", kNotANumber, kNotANumber,
                                                        "1.242742384", kOverflow, "-0.310685596"}));

  std::istringstream good("300\n0\n");
  std::ostringstream converted;
  EXPECT_EQ(RunColumn(Units("temperature", "K", "degC"), good, converted), 0);
  EXPECT_EQ(converted.str(), "26.85\n-273.15\n");
}

// A temperature identity copies each number as written (the CR dropped) and
// refuses, line by line, what is not a number, the empty line included.
TEST(RunColumn, TemperatureIdentityCopiesNumbersOnly) {
  std::istringstream in("1e3\n\n-\r\n0.50\r\n");
  std::ostringstream out;
  EXPECT_EQ(RunColumn(Units("temperature", "ﾟC", "degC"), in, out), 1);
  EXPECT_EQ(out.str(), std::string("1e3\n") + kNotANumber + "\n" + kNotANumber + "\n0.50\n");
}

// A stream buffer that hands out its text, then fails the way libstdc++'s
// file buffer does on a read error: by throwing.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("error reading the file"); }

 private:
  std::string text_;
};

TEST(RunColumn, ReadErrorEndsTheRunWithAMessage) {
  FailingBuffer buffer("1\n2\n");
  std::istream in(&buffer);
  std::ostringstream out;
  std::ostringstream errors;
  EXPECT_EQ(RunColumn(Units("length", "km", "mile"), in, out, LineOptions{.errors = &errors}), 1);
  EXPECT_EQ(out.str(), "0.621371192\n1.242742384\n");
  EXPECT_EQ(errors.str(), "error: reading the input failed\n");
}

// A run remembers the requests it resolved, errors included; what it
// remembers is worded in its own language, so a later run in another
// language, in the same process, words its errors anew. Both forms of
// request, and the table form, which looks names up by their fields.
TEST(RunBatch, RemembersErrorsForOneRunInItsLanguage) {
  const struct {
    const char* input;
    LineOptions options;
  } cases[] = {
      {"length\tfooo\tmile\t1\nlength\tfooo\tmile\t2\n", {}},
      {"fooo\tmile\t1\nfooo\tmile\t2\n", {}},
      {"category,from,to,value\nlength,fooo,mile,1\nlength,fooo,mile,2\n", {.header = true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    std::vector<std::string> runs;
    for (const Language language : {Language::kEnglish, Language::kJapanese}) {
      SetMessageLanguage(language);
      std::istringstream in(c.input);
      std::ostringstream out;
      EXPECT_EQ(RunBatch(in, out, c.options), 1);
      runs.push_back(out.str());
    }
    SetMessageLanguage(Language::kEnglish);
    const std::string& english = runs[0];
    const std::string first_line = english.substr(0, english.find('\n') + 1);
    EXPECT_TRUE(first_line.starts_with("error: ")) << first_line;
    EXPECT_EQ(english, first_line + first_line);  // the second line's error is the first's
    EXPECT_NE(runs[1], english);
  }
}

}  // namespace
}  // namespace kanzaro::cli
