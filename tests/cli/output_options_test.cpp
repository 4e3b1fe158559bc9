// The output options through RunCommandLine: digits, notation, records, --all
// and the encodings, in every mode that takes them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/encoding/cp932.h"
#include "cli/messages.h"
#include "tests/cli/chunked_buffer.h"
#include "tests/cli/command_line_run.h"

namespace kanzaro::cli {
namespace {

using Case = RunCase;

// Compares the exit status and the whole of standard output. Standard error is not compared, only
// printed when the status differs, so a row with status 2 and an empty output says just that
// nothing reached standard output. The checks are EXPECT, not ASSERT, so a failing row does not
// stop the rows after it.
void Check(const Case& c) {
  const Outcome run = RunWith(c.args, c.input);
  EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
  EXPECT_EQ(run.out, c.out) << c.name;
}

// A value that is not a number gives status 1 and an error line in its place on standard output; a
// refused option gives status 2 and no output. Digits are significant digits: 0.621371192 with 4
// becomes 0.6214. With eng the exponent is a multiple of three, so 12.3 km is 12.3E+03 m where sci
// writes 1.23E+04, and 0.47 m is 470E-06 km. Seventeen digits show the double itself, hence
// 0.10000000000000001 for 0.1.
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
      {"sci, temperature identity not a number", {"--notation", "sci", "temperature", "K", "K", "abc"},
       "", 1, "error: not a number (文字列は入力できません)\n"},
      {"default identity keeps the text", {"temperature", "K", "K", "+3.00"}, "", 0, "+3.00\n"},
      {"digits out of range", {"--digits", "18", "length", "m", "mm", "1"}, "", 2, ""},
      {"digits zero", {"--digits", "0", "length", "m", "mm", "1"}, "", 2, ""},
      {"unknown notation", {"--notation", "fix", "length", "m", "mm", "1"}, "", 2, ""},
  };
  // clang-format on
  for (const Case& c : cases) Check(c);
}

// Names and values come back as typed, so 長さ is not turned into length. In column mode the quotes
// of "1,5" belong to the value, and the CSV writer doubles them and adds its own pair. A bad
// number keeps the basis listed because its units were found; a line with the wrong field count
// leaves the basis empty, and JSON still writes all nine keys, with empty strings for the fields
// that did not come.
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

// Each value is written once for each unit of the category, FROM included. A bad value still takes
// one error line per unit, so x in temperature gives three and the output keeps a fixed number of
// lines per value. The listed factors show in 199.99999998 grad for 180 deg, which --exact with 6
// digits gives as 200. An unknown FROM is status 1, but a missing value is a usage error, status
// 2.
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
  // A \x escape takes in every hex digit that follows it. That is why the mark below is closed as
  // a literal of its own before a 0: written together, \xBF0 would be read as one escape.
  const std::string cp932_line = "\x92\xB7\x82\xB3\tkm\tmile\t1\n";  // 長さ km mile 1
  // Far beyond what the decoder holds back waiting for a line end.
  const std::string marked_cp932_line = "\xEF\xBB\xBF" + cp932_line;
  // The long line has to end in a single error line, and the CP932 line after it still has to
  // convert, which shows that decoding picks up again at the next line.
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
      {"cp932 skips a UTF-8 mark", {"--batch", "--encoding", "cp932"},
       marked_cp932_line.c_str(), 0, "0.621371192\n"},
      // JSON Lines has no mark, and JSON strings keep what CP932 lacks.
      {"json gets no mark", {"--format", "json", "--encoding", "utf-8-bom", "0", "3", "7", "1"}, "",
       0, R"({"category":"0","from":"3","to":"7","value":"1","result":"0.621371192","status":"ok","message":"","basis":"listed","reference":""})" "\n"},
      {"cp932 json escapes", {"--format", "json", "--encoding", "cp932", "0", "3", "7", "¥n€‾"}, "",
       1, R"({"category":"0","from":"3","to":"7","value":"\u00A5n\u20AC\u203E","result":"",)"
          "\"status\":\"error\",\"message\":\"not a number (\x95\xB6\x8E\x9A\x97\xF1\x82\xCD\x93\xFC\x97\xCD\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1)\",\"basis\":\"listed\",\"reference\":\"\"}\n"},
      {"cp932 text writes ¥ as 0x5C", {"--format", "csv", "--encoding", "cp932", "0", "3", "7", "¥€"}, "",
       1, "0,3,7,\\?,,error,not a number (\x95\xB6\x8E\x9A\x97\xF1\x82\xCD\x93\xFC\x97\xCD\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1),listed,\n"},
  };
  // clang-format on
  for (const Case& c : cases) Check(c);
}

// --batch over a spreadsheet's table: CSV, a header line in any order, other
// columns passed through, one output line for each line after the header.
TEST(OutputOptions, TableInput) {
  // The columns are remark, value, TO, category and FROM, so the first row asks for 1 km in miles.
  // The rows that use it give no --input-format: the header line alone has to settle both the
  // separator and the order. The remark column is not one the program knows, so records carry it
  // after reference, quoted again where it holds a comma. A row shorter than the header still gets
  // its record, with its fields empty.
  const char* japanese =
      "備考,値,変換先,分類,変換元\r\na,1,mile,長さ,km\r\n\"b,c\",x,m,length,ft\r\n";
  // clang-format off
  const Case cases[] = {
      {"csv", {"--batch", "--input-format", "csv"}, "length,km,mile,1\r\n\"0\",3,7,\"2\"\n",
       0, "0.621371192\n1.242742384\n"},
      {"csv field count", {"--batch", "--input-format=csv"}, "length,km,mile,1,2\n",
       1, "error: expected 4 comma-separated fields (CATEGORY FROM TO VALUE), got 5\n"},
      {"a CSV line named", {"--batch"}, "length,km,mile,1\n",
       1, "error: expected 4 TAB-separated fields (CATEGORY FROM TO VALUE) or 3 (FROM TO VALUE), "
          "got 1 (for CSV use "
          "--input-format csv)\n"},
      {"header, plain", {"--batch", "--header"}, japanese,
       1, "0.621371192\nerror: not a number (文字列は入力できません)\n"},
      {"header, csv records", {"--batch", "--header", "--format", "csv"}, japanese,
       1, "category,from,to,value,result,status,message,basis,reference,備考\n"
          "長さ,km,mile,1,0.621371192,ok,,listed,,a\n"
          "length,ft,m,x,,error,not a number (文字列は入力できません),listed,,\"b,c\"\n"},
      {"header, json records", {"--batch", "--header", "--format", "json"},
       "value\tfrom\tto\tcategory\tid\n1\tkm\tmile\tlength\t7\n\tshort\n",
       1, R"({"category":"length","from":"km","to":"mile","value":"1","result":"0.621371192",)"
          R"("status":"ok","message":"","basis":"listed","reference":"","id":"7"})" "\n"
          R"({"category":"","from":"","to":"","value":"","result":"","status":"error",)"
          R"("message":"expected 5 TAB-separated fields as in the header line, got 2","basis":"","reference":"","id":""})" "\n"},
      {"header only", {"--batch", "--header"}, "category,from,to,value\r\n", 0, ""},
      {"no input", {"--batch", "--header"}, "", 0, ""},
      {"header without VALUE", {"--batch", "--header"}, "category,from,to\n0,3,7\n", 1, ""},
      {"--header without --batch", {"--header", "length", "km", "m", "1"}, "", 2, ""},
      {"--input-format without --batch", {"--input-format", "csv", "--list"}, "", 2, ""},
      // --explain shows each factor with its own digits: a style would be ignored.
      {"--explain refuses --digits", {"--explain", "--digits", "4", "length", "km", "mile"}, "", 2, ""},
      {"--explain refuses --notation", {"--notation=sci", "--explain", "length", "km", "mile"}, "", 2, ""},
  };
  // clang-format on
  for (const Case& c : cases) Check(c);
}

// Pipes and files on Japanese Windows: CP932 and CR LF unless the options say
// otherwise, standard error in the same encoding, input still UTF-8.
TEST(OutputOptions, NativeTextOfThePlatform) {
  // Check cannot serve here, because these rows need streams with native settings and also look at
  // standard error.
  struct NativeCase {
    const char* name;
    std::vector<std::string_view> args;
    const char* input;
    const char* out;
    // Compared as a prefix, so the usage text after "usage: " need not be copied here. An empty
    // string matches whatever is written.
    const char* err;
  };
  // clang-format off
  const NativeCase cases[] = {
      {"cp932 and CR LF", {"--all", "time", "d", "1"}, "",
       "86400 \x95\x62(s)\r\n1440 \x95\xAA(min)\r\n24 \x8E\x9E(h)\r\n1 \x93\xFA(d)\r\n", ""},
      {"error lines too", {"length", "km", "m", "x"}, "",
       "error: not a number (\x95\xB6\x8E\x9A\x97\xF1\x82\xCD\x93\xFC\x97\xCD\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1)\r\n", ""},
      {"standard error follows", {"長さ", "km", "ｍｉｌｅｘ", "1"}, "", "",
       "error: unknown unit \"\x82\x8D\x82\x89\x82\x8C\x82\x85\x82\x98\" in length"},
      {"input stays UTF-8", {"--batch"}, "長さ\tkm\tmile\t1\n", "0.621371192\r\n", ""},
      {"--encoding utf-8", {"--encoding", "utf-8", "時間", "s", "d", "86400"}, "", "1.00000224\r\n", ""},
      {"--line-ends lf", {"--line-ends", "lf", "時間", "s", "d", "86400"}, "", "1.00000224\n", ""},
      {"usage errors too", {"--line-ends=lf", "--bogus"}, "", "", "error: unknown option \"--bogus\"\nusage: "},
  };
  // clang-format on
  for (const NativeCase& c : cases) {
    std::istringstream in(c.input);
    std::ostringstream out;
    std::ostringstream err;
    // Streams refers to the three streams and does not own them, so they are declared before it
    // and live through the run.
    Streams streams{in, out, err};
    // These two stand in for Japanese Windows and apply only where no option says otherwise. They
    // are independent of each other: --encoding utf-8 still ends its lines with CR LF, and
    // --line-ends lf leaves the encoding alone. In the last row --line-ends=lf already holds for
    // the message about the unknown option after it.
    streams.native_encoding = Encoding::kCp932;
    streams.native_line_ends = LineEnds::kCrlf;
    RunCommandLine(c.args, streams);
    EXPECT_EQ(out.str(), c.out) << c.name;
    EXPECT_TRUE(err.str().starts_with(c.err)) << c.name << ": " << err.str();
  }
  // The platform's default elsewhere: nothing converted.
  const Outcome plain = RunWith({"--line-ends", "crlf", "time", "s", "d", "86400", "1"});
  // The listed factor from s to d is 1.15741E-05, and 86400 times that is 1.00000224, not 1. This
  // is also why --digits 3 shows a plain 1 for the same value.
  EXPECT_EQ(plain.out, "1.00000224\r\n1.15741E-05\r\n");
}

// A mark split across reads is still a mark, in every encoding; UTF-16 is named.
TEST(OutputOptions, MarksAtTheStart) {
  // The numbers 0, 3 and 7 select the category and the units, with the same result as length, km
  // and mile.
  const std::string line = "0\t3\t7\t1\n";
  for (const char* encoding : {"utf-8", "utf-8-bom", "cp932"}) {
    // The mark is three bytes long, so neither size brings it in one read: with 1 it takes three
    // reads, with 2 its last byte comes together with the 0 that starts the line.
    for (const std::size_t chunk : {1u, 2u}) {
      ChunkedBuffer buffer("\xEF\xBB\xBF" + line + line, chunk);
      std::istream in(&buffer);
      std::ostringstream out;
      std::ostringstream err;
      const std::vector<std::string_view> args = {"--batch", "--encoding", encoding};
      EXPECT_EQ(RunCommandLine(args, Streams{in, out, err}), 0) << encoding << chunk;
      // The mark on input is dropped in all three encodings, and only utf-8-bom writes one of its
      // own. The string_view makes this a comparison of text; two const char* would compare
      // addresses.
      const std::string mark = std::string_view(encoding) == "utf-8-bom" ? "\xEF\xBB\xBF" : "";
      EXPECT_EQ(out.str(), mark + "0.621371192\n0.621371192\n") << encoding << chunk;
    }
  }
  // The length is given because the text is full of NUL bytes and would otherwise end at the first
  // one: 2 bytes of mark, three groups of 4, one of 6 and a last one of 2 make 22. The literal is
  // cut before each digit, since \0 followed by 3 would be read as the octal escape \03.
  const std::string utf16le(
      "\xFF\xFE"
      "0\0\t\0"
      "3\0\t\0"
      "7\0\t\0"
      "1\0\r\0\n\0"
      "0\0",
      22);
  // Taken from the message table, so a change of wording there does not break this test.
  const std::string utf16_line(Message(MessageId::kUtf16Line));
  // Two messages, because the input has one line end and a tail after it. The tail has no mark of
  // its own and no line end, yet it is reported as UTF-16 too.
  const std::string expected = utf16_line + "\n" + utf16_line + "\n";
  for (const char* encoding : {"utf-8", "cp932"}) {
    const Outcome run = RunWith({"--batch", "--encoding", encoding}, utf16le);
    EXPECT_EQ(run.status, 1) << encoding;
    EXPECT_EQ(run.out, expected) << encoding;
  }
}

// The program's own table, the same bytes on every platform.
TEST(Cp932, ConvertsBothWays) {
  struct Pair {
    const char* utf8;
    const char* cp932;
  };
  // A pair belongs here only if it survives both directions. ¥ could not stand here, as it is
  // written as 0x5C and that reads back as a backslash. \xDF is closed before the C because C is a
  // hex digit and would join the escape.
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
  // One question mark replaces one character, not one byte: µ is two bytes in UTF-8 and € is
  // three. µ is not written as the Greek μ here, although NormalizeName treats the two as one.
  EXPECT_EQ(Utf8ToCp932("µm €"), "?m ?");  // no look-alikes
  // A lead byte without its second, and a byte no character starts with.
  EXPECT_EQ(Cp932ToUtf8("a\x92"), "a\xEF\xBF\xBD");
  // The line feed cannot be a second byte, so it is kept and not swallowed with the broken lead
  // byte. Otherwise one damaged character would join two lines.
  EXPECT_EQ(Cp932ToUtf8("\x92\x0A"), "\xEF\xBF\xBD\n");
  EXPECT_EQ(Cp932ToUtf8("\x85\x40x"), "\xEF\xBF\xBD@x");  // unmapped: the ASCII byte read again
  // None of these bytes starts a character, so each gives a replacement character of its own and
  // they are not merged into one.
  EXPECT_EQ(Cp932ToUtf8("\xA0\xFD\xFE\xFF"), "\uFFFD\uFFFD\uFFFD\uFFFD");
  // 0x5C is the backslash both ways; ¥, ‾ and − are written as WHATWG writes them.
  EXPECT_EQ(Cp932ToUtf8("\\n~"), "\\n~");
  // Writing ¥ as 0x5C is fine in plain text, but inside a JSON string that byte would begin an
  // escape. The JSON fallback therefore escapes ¥, ‾ and − as well, although CP932 text has bytes
  // for them. A character above U+FFFF becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600,
  // whose upper bits give D83D and whose lower ten give DE00.
  EXPECT_EQ(Utf8ToCp932("¥‾−"), "\\~\x81\x7C");
  EXPECT_EQ(Utf8ToCp932("¥‾−€😀", Cp932Fallback::kJsonEscape),
            "\\u00A5\\u203E\\u2212\\u20AC\\uD83D\\uDE00");
  // Duplicates read as one character, which is written in its first form
  // outside the NEC-selected rows: ≒ 0x8790 and 0x81E0, ⅰ 0xEEEF and 0xFA40.
  EXPECT_EQ(Cp932ToUtf8("\x87\x90\x81\xE0\xEE\xEF\xFA\x40"), "≒≒ⅰⅰ");
  // Reading and writing again can thus change bytes while the characters stay the same: 0x8790
  // comes back as 0x81E0, and 0xEEEF as 0xFA40.
  EXPECT_EQ(Utf8ToCp932("≒ⅰ"), "\x81\xE0\xFA\x40");
  // The user-defined area reads as private use.
  EXPECT_EQ(Cp932ToUtf8("\xF0\x40\xF9\xFC"), "\uE000\uE757");
}

// A Shift_JIS name given as an argument is named as such.
TEST(OutputOptions, ArgumentsThatAreNotUtf8) {
  // The bytes are 長さ in CP932. A bad argument name ends the command with status 1 and a message on
  // standard error, unlike a bad value, which is reported on standard output in its place. Only
  // the telling part of the message is searched for, so the text around it may change.
  const Outcome run = RunWith({"\x92\xB7\x82\xB3", "km", "mile", "1"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("not valid UTF-8: arguments are read as UTF-8"), std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace kanzaro::cli
