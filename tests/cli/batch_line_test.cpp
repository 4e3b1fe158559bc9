// Batch lines into their fields, and the quick read of index-only lines:
// what it takes, and that it leaves everything else, errors included, to the
// general lookup.
#include "cli/input/batch_line.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace kanzaro::cli {
namespace {

using namespace categories;

TEST(ReadBatchLine, TakesOneOrTwoDigitIndicesWithinTheCatalogue) {
  struct Case {
    const char* line;
    ResolvedUnits units;
    const char* value;
  };
  // The lines hold literal indices, which is the point; what they pick is named.
  const Case cases[] = {
      {"0\t3\t7\t1.5", {kLength, length::kKm, length::kMile}, "1.5"},
      {"12\t2\t0\t300", {kTemperature, temperature::kKelvin, temperature::kCelsius}, "300"},
      {"4\t14\t10\t", {kPressure, pressure::kAtm, pressure::kLbfPerIn2}, ""},
      {"04\t07\t00\t1", {kPressure, pressure::kPa, pressure::kKgfPerMm2}, "1"},
      {"0\t3\t7\t1\t2",
       {kLength, length::kKm, length::kMile},
       "1\t2"},  // further TABs stay in the value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    BatchLine read;
    ReadBatchLine(c.line, read);
    ASSERT_TRUE(read.by_index);
    EXPECT_EQ(read.units.category, c.units.category);
    EXPECT_EQ(read.units.source, c.units.source);
    EXPECT_EQ(read.units.target, c.units.target);
    EXPECT_EQ(read.fields[3], c.value);
  }
}

TEST(ReadBatchLine, LeavesEveryOtherLineToTheGeneralLookup) {
  const char* const lines[] = {
      "13\t0\t0\t1",  // no such category
      "4\t15\t0\t1",  // no such unit
      "4\t0\t15\t1",  "7\t2\t3\t1",
      "007\t0\t1\t1",  // three digits
      "0\t3\t7",       // no TAB after the target
      "0\t3\t12",     "0\t3\t",          "1\t2",           "0", "",
      "\t0\t0\t1",    "length\t0\t0\t1", "0\tkm\tmile\t1",
      "/\t0\t0\t1",  // the bytes either side of the digits
      ":\t0\t0\t1",   "0\t3 \t7\t1",     "-1\t0\t0\t1",
  };
  for (const char* line : lines) {
    BatchLine read;
    ReadBatchLine(line, read);
    EXPECT_FALSE(read.by_index) << '"' << line << '"';
  }
}

// The fields are what a record echoes, so the index lines and the others
// must split alike: three TABs at most, the value keeps the rest.
TEST(ReadBatchLine, SplitsIntoAtMostFourFieldsWithOrWithoutIndices) {
  struct Case {
    const char* line;
    std::array<const char*, 4> fields;
    std::size_t count;
    bool by_index;
  };
  const Case cases[] = {
      {"0\t3\t7\t1.5", {"0", "3", "7", "1.5"}, 4, true},
      {"12\t02\t0\t1\t2", {"12", "02", "0", "1\t2"}, 4, true},
      {"13\t0\t0\t1", {"13", "0", "0", "1"}, 4, false},  // out of range: by name
      {"length\tkm\tmile\t1\t\t", {"length", "km", "mile", "1\t\t"}, 4, false},
      {"km\tmile\t1", {"km", "mile", "1", ""}, 3, false},
      {"length\tkm", {"length", "km", "", ""}, 2, false},
      {"\t\t\t", {"", "", "", ""}, 4, false},
      {"1,2,3,4", {"1,2,3,4", "", "", ""}, 1, false},
      {"", {"", "", "", ""}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    BatchLine read;
    read.by_index = !c.by_index;  // a reused line must not keep the last one's facts
    ReadBatchLine(c.line, read);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(read.fields[i], c.fields[i]) << i;
    EXPECT_EQ(read.count, c.count);
    EXPECT_EQ(read.by_index, c.by_index);
  }
  BatchLine read;
  ReadBatchLine("4\t14\t10\t2", read);
  EXPECT_EQ(read.units.category, kPressure);
  EXPECT_EQ(read.units.source, pressure::kAtm);
  EXPECT_EQ(read.units.target, pressure::kLbfPerIn2);
}

}  // namespace
}  // namespace kanzaro::cli
