// Record fields as spreadsheets and CSV readers take them: formulas kept as
// text, numbers as they are, a TSV field's leading quote escaped.
#include "cli/output/record_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cli/output/conversion_record.h"

namespace kanzaro::cli {
namespace {

std::string Field(OutputFormat format, std::string_view value) {
  const RecordField fields[] = {{"value", value}};
  OutputBlock out;
  AppendRecord(format, fields, out);
  return std::string(out.view());
}

struct FieldCase {
  std::string_view value;
  std::string_view tsv;
  std::string_view csv;
  std::string_view json;
};

TEST(RecordWriter, FormulasStayTextAndNumbersStayNumbers) {
  // clang-format off
  const FieldCase cases[] = {
      {"=1+1",              "'=1+1",              "'=1+1",                  R"({"value":"=1+1"})"},
      {"+1+2",              "'+1+2",              "'+1+2",                  R"({"value":"+1+2"})"},
      {"-1+2",              "'-1+2",              "'-1+2",                  R"({"value":"-1+2"})"},
      {"@SUM(A1)",          "'@SUM(A1)",          "'@SUM(A1)",              R"x({"value":"@SUM(A1)"})x"},
      {"=HYPERLINK(\"u\")", "'=HYPERLINK(\"u\")", "\"'=HYPERLINK(\"\"u\"\")\"", R"x({"value":"=HYPERLINK(\"u\")"})x"},
      {"-",                 "'-",                 "'-",                     R"({"value":"-"})"},
      {"-e5",               "'-e5",               "'-e5",                   R"({"value":"-e5"})"},
      {"=長さ",              "'=長さ",              "'=長さ",                  R"({"value":"=長さ"})"},
      // TAB and CR are escaped, so they never lead a field.
      {"\t=1",              "\\x09=1",            "\\x09=1",                R"({"value":"\\x09=1"})"},
      // Numbers, signed or not, as the program writes and reads them.
      {"-5",                "-5",                 "-5",                     R"({"value":"-5"})"},
      {"+1.50",             "+1.50",              "+1.50",                  R"({"value":"+1.50"})"},
      {"-1.01972E-07",      "-1.01972E-07",       "-1.01972E-07",           R"({"value":"-1.01972E-07"})"},
      {"-.5",               "-.5",                "-.5",                    R"({"value":"-.5"})"},
      {"+0.000e+00",        "+0.000e+00",         "+0.000e+00",             R"({"value":"+0.000e+00"})"},
      {"1=1",               "1=1",                "1=1",                    R"({"value":"1=1"})"},
      // A leading quote would open a quoted field for a TSV reader.
      {"\"q",               "\\x22q",             "\"\"\"q\"",              R"({"value":"\"q"})"},
      {"a\"q",              "a\"q",               "\"a\"\"q\"",             R"({"value":"a\"q"})"},
  };
  // clang-format on
  for (const FieldCase& c : cases) {
    EXPECT_EQ(Field(OutputFormat::kTsv, c.value), c.tsv) << c.value;
    EXPECT_EQ(Field(OutputFormat::kCsv, c.value), c.csv) << c.value;
    EXPECT_EQ(Field(OutputFormat::kJson, c.value), c.json) << c.value;
  }
}

TEST(RecordWriter, NumberText) {
  for (const std::string_view number : {"0", "12", "-0.5", ".5", "5.", "1e3", "2.5E-4", "+7"}) {
    EXPECT_TRUE(IsNumberText(number)) << number;
  }
  for (const std::string_view text :
       {"", "-", "+", ".", "e3", "1e", "1e+", "1.2.3", "1,5", " 1", "--1", "0x10", "inf"}) {
    EXPECT_FALSE(IsNumberText(text)) << text;
  }
}

// A conversion's JSON record whose values need no escaping takes a quick
// path of its own, whose copies change at 4, 8 and 16 bytes; it must write
// what the general writer makes of the same fields, at every length.
TEST(ConversionRecord, QuickJsonRecordIsTheGeneralWritersRecord) {
  for (std::size_t length = 0; length <= 20; ++length) {
    for (const bool converted : {true, false}) {
      SCOPED_TRACE(std::to_string(length) + (converted ? " converted" : " failed"));
      // Each field a length of its own, so that a value put at another's
      // place shows.
      std::array<std::string, 5> texts;
      for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k] = std::string((length + 3 * k) % 21, static_cast<char>('a' + k));
      }
      const RequestEcho echo{texts[0], texts[1], texts[2], texts[3], "listed", "gauge"};
      const std::string outcome = converted ? texts[4] : "error: " + texts[4];
      OutputBlock quick;
      AppendResultLine(OutputFormat::kJson, echo, outcome, converted, quick);
      const std::string_view text = texts[4];
      const std::array<std::string_view, 9> values = {texts[0],
                                                      texts[1],
                                                      texts[2],
                                                      texts[3],
                                                      converted ? text : "",
                                                      converted ? "ok" : "error",
                                                      converted ? "" : text,
                                                      "listed",
                                                      "gauge"};
      std::array<RecordField, 9> fields;
      for (std::size_t k = 0; k < fields.size(); ++k) fields[k] = {kConversionFields[k], values[k]};
      OutputBlock general;
      AppendRecord(OutputFormat::kJson, fields, general);
      EXPECT_EQ(quick.view(), general.view());
    }
  }
}

}  // namespace
}  // namespace kanzaro::cli
