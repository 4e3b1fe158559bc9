// Table lines split into fields, and the header line's columns.
#include "cli/input/table_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kanzaro::cli {
namespace {

using Fields = std::vector<std::string>;

// Checks the steps from a raw table line to numbered columns. FormatOfHeader chooses CSV or TSV
// from the unsplit header, SplitFields cuts a line into fields or reports an error, and ReadHeader
// maps header fields to zero-based column indexes.
TEST(TableInput, SplitsCsvAsRfc4180) {
  struct Case {
    const char* line;
    Fields fields;
  };
  // clang-format off
  const Case cases[] = {
      {"length,km,mile,1",            {"length", "km", "mile", "1"}},
      {"\"a,b\",\"say \"\"hi\"\"\",,x", {"a,b", "say \"hi\"", "", "x"}},
      {"\"\",",                       {"", ""}},
      {"",                            {""}},
      {"長さ,ｋｍ,\"mile\",1.5",       {"長さ", "ｋｍ", "mile", "1.5"}},
      {"a\tb,c",                      {"a\tb", "c"}},  // a TAB is text in CSV
      {" a , b",                      {" a ", " b"}},  // spaces are kept
  };
  // clang-format on
  for (const Case& c : cases) {
    // Fresh for each row, so nothing left by one line can hide a failure in the next.
    Fields fields;
    std::string error;
    EXPECT_TRUE(SplitFields(InputFormat::kCsv, c.line, fields, error)) << c.line << error;
    EXPECT_EQ(fields, c.fields) << c.line;
  }
  // An unclosed quote and text after a closing quote are both refused.
  for (const char* bad : {"\"open,1", "\"a\"b,1", "x,\"y"}) {
    Fields fields;
    std::string error;
    EXPECT_FALSE(SplitFields(InputFormat::kCsv, bad, fields, error)) << bad;
    EXPECT_TRUE(error.starts_with("error: field ")) << error;
  }
  Fields fields;
  std::string error;
  // In TSV a quote and a comma are plain text, so the unclosed quote is no error.
  EXPECT_TRUE(SplitFields(InputFormat::kTsv, "a\t\"b\t,c", fields, error));
  EXPECT_EQ(fields, (Fields{"a", "\"b", ",c"}));
}

TEST(TableInput, HeaderNamesColumnsInAnyOrder) {
  std::string error;
  // Case and surrounding spaces are ignored. Unknown columns keep their order, with others and
  // other_names running in parallel: 0 is Note, 5 is x.
  const auto english = ReadHeader({"Note", "VALUE", " to ", "Category", "from", "x"}, error);
  ASSERT_TRUE(english) << error;
  EXPECT_EQ(english->category, 3u);
  EXPECT_EQ(english->from, 4u);
  EXPECT_EQ(english->to, 2u);
  EXPECT_EQ(english->value, 1u);
  EXPECT_EQ(english->count, 6u);
  EXPECT_EQ(english->others, (std::vector<std::size_t>{0, 5}));
  EXPECT_EQ(english->other_names, (Fields{"Note", "x"}));
  const auto japanese = ReadHeader({"分類", "変換元", "変換先", "数値"}, error);
  ASSERT_TRUE(japanese) << error;
  EXPECT_EQ(japanese->value, 3u);
  EXPECT_TRUE(japanese->others.empty());

  EXPECT_FALSE(ReadHeader({"分類", "from", "to"}, error));
  EXPECT_EQ(error,
            "error: the header line names no VALUE column (value, 値, 数値); it is "
            "\"分類|from|to\"");
  // Two spellings of one column clash, whatever their language. The message counts columns from 1,
  // unlike the indexes.
  EXPECT_FALSE(ReadHeader({"from", "category", "to", "value", "変換元"}, error));
  EXPECT_EQ(error, "error: the header line names FROM twice (columns 1 and 5)");
}

TEST(TableInput, FormatOfHeader) {
  EXPECT_EQ(FormatOfHeader("category\tfrom\tto\tvalue"), InputFormat::kTsv);
  EXPECT_EQ(FormatOfHeader("分類,変換元,変換先,値"), InputFormat::kCsv);
  // A TAB wins even after a comma; with neither, TSV is the fallback.
  EXPECT_EQ(FormatOfHeader("a,b\tc"), InputFormat::kTsv);
  EXPECT_EQ(FormatOfHeader("value"), InputFormat::kTsv);
}

}  // namespace
}  // namespace kanzaro::cli
