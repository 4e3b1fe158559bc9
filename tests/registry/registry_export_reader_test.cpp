// The registry export-format reader over small files: both headers, texts and
// their escapes, numbers, hex data over continued lines, deletions, comments,
// encodings, and lines it must skip.
#include "registry/registry_export_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "registry/memory_registry_store.h"

namespace kanzaro {
namespace {

using Value = std::optional<RegistryValue>;

// Feeds export files built in memory to ReadRegistryExport and checks what the store holds
// afterwards. Table rows go through one path: V5 or R4 puts a header before a body, ReadBack
// parses the result into a new MemoryRegistryStore and looks up one value below
// HKEY_LOCAL_MACHINE, and the test compares it with the row's expectation. The tests after the
// table cover what a row does not show: the reader's bool result, a store that already holds
// something, and files in UTF-16 or with a byte order mark.
constexpr char kVersion5[] = "Windows Registry Editor Version 5.00\r\n\r\n";
constexpr char kRegedit4[] = "REGEDIT4\r\n\r\n";
// Ends in LF while both headers end in CRLF, so a row built from it makes the reader accept both
// line ends within one file.
constexpr char kSection[] = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kanzaro]\n";

std::string V5(const std::string& body) { return kVersion5 + body; }
std::string R4(const std::string& body) { return kRegedit4 + body; }

Value Text(const std::string& text) { return TextValue(text); }
// Takes type and bytes exactly as given. Nothing is appended, so a row that expects a closing
// zero, such as the expandable texts, lists it itself.
Value Raw(std::uint32_t type, std::vector<std::uint8_t> bytes) {
  return RegistryValue{type, std::move(bytes)};
}

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct Case {
  const char* name;
  // The whole file with its header, not just the body.
  std::string file;
  const char* key;    // below HKEY_LOCAL_MACHINE
  // An empty name asks for the key's default value, the one a file writes as @.
  const char* value;  // the value name looked up
  // std::nullopt means that the lookup must find nothing.
  Value expected;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Drops the reader's bool result, so a refused file and a skipped line both come back as
// std::nullopt. A test that must tell them apart calls ReadRegistryExport itself.
Value ReadBack(const std::string& file, const char* key, const char* value) {
  MemoryRegistryStore store;
  ReadRegistryExport(file, store);
  return store.ReadValue(RegistryRoot::kLocalMachine, key, value);
}

class ReadRegistryExportTest : public testing::TestWithParam<Case> {};

TEST_P(ReadRegistryExportTest, ReadsValue) {
  const Case& c = GetParam();
  EXPECT_EQ(ReadBack(c.file, c.key, c.value), c.expected);
}

// A std::string, because the rows join it to literals with + and two char arrays cannot be added.
const std::string kK = kSection;
// The key of kSection without its root, which ReadValue takes as a separate argument. The two must
// stay in step.
constexpr char kKey[] = "SOFTWARE\\Kanzaro";

// Raw literals show the file's own bytes: two backslashes there stand for one in the value. Many
// rows end without a line end, so the last line must count without one. In hex data one digit is
// enough for a byte (7), but three are refused (001). Under the version 5 header hex(2) holds
// UTF-16 units, low byte first: 25,00,41,00,25,00,00,00 is 0025 0041 0025 0000 and comes back as
// the four bytes of %A% and a zero. Under REGEDIT4 the same type is taken byte for byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRegistryExportTest,
    testing::Values(
        // Texts and escapes.
        Case{"Text", V5(kK + R"("Path"="C:\\Tools\\x.exe")"), kKey, "Path",
             Text(R"(C:\Tools\x.exe)")},
        Case{"Regedit4Header", R4(kK + R"("Path"="C:\\x.exe")"), kKey, "Path", Text(R"(C:\x.exe)")},
        Case{"EscapedQuotes", V5(kK + R"("Say"="a \"b\" c")"), kKey, "Say", Text(R"(a "b" c)")},
        Case{"BackslashBeforeClosingQuote", V5(kK + R"("P"="C:\\")"), kKey, "P", Text(R"(C:\)")},
        Case{"EmptyText", V5(kK + R"("P"="")"), kKey, "P", Text("")},
        Case{"QuotedNameWithEscapes", V5(kK + R"("a\"b\\c"="x")"), kKey, R"(a"b\c)", Text("x")},
        Case{"DefaultValue", V5(kK + R"(@="default")"), kKey, "", Text("default")},
        Case{"Utf8Text", V5(kK + "\"P\"=\"C:\\\\ツール\\\\x.exe\""), kKey, "P",
             Text("C:\\ツール\\x.exe")},
        Case{"BlanksAroundEquals", V5(kK + "  \"P\" = \"x\"\t"), kKey, "P", Text("x")},
        Case{"CrlfLineEnds", V5("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kanzaro]\r\n\"P\"=\"x\"\r\n"), kKey,
             "P", Text("x")},
        Case{"UnknownEscapeSkipsLine", V5(kK + R"("P"="C:\Tools")"), kKey, "P", std::nullopt},
        Case{"UnterminatedTextSkipsLine", V5(kK + R"("P"="abc)"), kKey, "P", std::nullopt},
        Case{"JunkAfterTextSkipsLine", V5(kK + R"("P"="abc" x)"), kKey, "P", std::nullopt},
        Case{"UnquotedNameSkipsLine", V5(kK + R"(P="abc")"), kKey, "P", std::nullopt},
        Case{"MissingEqualsSkipsLine", V5(kK + R"("P" "abc")"), kKey, "P", std::nullopt},

        // Numbers.
        Case{"Dword", V5(kK + R"("N"=dword:0000001f)"), kKey, "N", DwordValue(0x1F)},
        Case{"DwordUpperCaseAndShort", V5(kK + R"("N"=DWORD:ABC)"), kKey, "N", DwordValue(0xABC)},
        Case{"DwordTooLong", V5(kK + R"("N"=dword:123456789)"), kKey, "N", std::nullopt},
        Case{"DwordNotHex", V5(kK + R"("N"=dword:12g4)"), kKey, "N", std::nullopt},
        Case{"DwordEmpty", V5(kK + R"("N"=dword:)"), kKey, "N", std::nullopt},

        // Hex data.
        Case{"Binary", V5(kK + R"("B"=hex:01,ff,7)"), kKey, "B", Raw(kRegBinary, {1, 0xFF, 7})},
        Case{"BinaryEmpty", V5(kK + R"("B"=hex:)"), kKey, "B", Raw(kRegBinary, {})},
        Case{"BinaryContinued", V5(kK + "\"B\"=hex:01,02,\\\n  03,\\\r\n  04\n"), kKey, "B",
             Raw(kRegBinary, {1, 2, 3, 4})},
        Case{"BinaryTrailingComma", V5(kK + R"("B"=hex:01,02,)"), kKey, "B",
             Raw(kRegBinary, {1, 2})},
        Case{"BinaryBadByte", V5(kK + R"("B"=hex:01,0g)"), kKey, "B", std::nullopt},
        Case{"BinaryByteTooLong", V5(kK + R"("B"=hex:001)"), kKey, "B", std::nullopt},
        Case{"BinaryDoubleComma", V5(kK + R"("B"=hex:01,,02)"), kKey, "B", std::nullopt},
        Case{"HexOfType", V5(kK + R"("Q"=hex(b):01,00,00,00,00,00,00,00)"), kKey, "Q",
             Raw(0xB, {1, 0, 0, 0, 0, 0, 0, 0})},
        Case{"HexOfTypeWithoutColon", V5(kK + R"("Q"=hex(b)01)"), kKey, "Q", std::nullopt},
        Case{"HexOfTypeUnclosed", V5(kK + R"("Q"=hex(b:01)"), kKey, "Q", std::nullopt},
        // Version 5 keeps texts in UTF-16; the store hands them out in UTF-8.
        Case{"ExpandableTextFromUtf16", V5(kK + R"("E"=hex(2):25,00,41,00,25,00,00,00)"), kKey, "E",
             Raw(kRegExpandSz, {'%', 'A', '%', 0})},
        Case{"TextFromUtf16Japanese", V5(kK + R"("T"=hex(1):c4,30,fc,30,eb,30,00,00)"), kKey, "T",
             Text("ツール")},
        Case{"ExpandableTextInRegedit4StaysBytes", R4(kK + R"("E"=hex(2):25,41,25,00)"), kKey, "E",
             Raw(kRegExpandSz, {'%', 'A', '%', 0})},

        // Sections, case and order.
        Case{"KeyAndNameIgnoreCase",
             V5("[hkey_local_machine\\software\\KANZARO]\n\"PATH\"=\"x\"\n"), "SOFTWARE\\Kanzaro",
             "path", Text("x")},
        Case{"LaterValueReplacesEarlier", V5(kK + "\"P\"=\"old\"\n\"P\"=\"new\"\n"), kKey, "P",
             Text("new")},
        Case{"ValueInTwoSections",
             V5(kK + "\"P\"=\"x\"\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\n\"P\"=\"y\"\n"),
             "SOFTWARE\\Other", "P", Text("y")},
        Case{"ValueBeforeAnySection", V5(R"("P"="x")"), "", "P", std::nullopt},
        Case{"ValueAfterBadSectionIsNotKept",
             V5(kK + "\"A\"=\"1\"\n[HKEY_NOWHERE\\SOFTWARE\\Kanzaro]\n\"P\"=\"x\"\n"), kKey, "P",
             std::nullopt},
        Case{"UnclosedSectionIsNotKept",
             V5(kK + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other\n\"P\"=\"x\"\n"), kKey, "P",
             std::nullopt},
        Case{"RootKeyItself", V5("[HKEY_LOCAL_MACHINE]\n\"P\"=\"x\"\n"), "", "P", Text("x")},
        Case{"OtherRootIsSeparate", V5("[HKEY_CURRENT_USER\\SOFTWARE\\Kanzaro]\n\"P\"=\"x\"\n"),
             kKey, "P", std::nullopt},

        // Deletions.
        Case{"ValueDeleted", V5(kK + "\"P\"=\"x\"\n\"P\"=-\n"), kKey, "P", std::nullopt},
        Case{"KeyDeletedWithSubkeys",
             V5("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kanzaro\\Sub]\n\"P\"=\"x\"\n"
                "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Kanzaro]\n"),
             "SOFTWARE\\Kanzaro\\Sub", "P", std::nullopt},
        Case{"RootKeyDeletedWithEveryKey", V5(kK + "\"P\"=\"x\"\n[-HKEY_LOCAL_MACHINE]\n"), kKey,
             "P", std::nullopt},
        Case{"ValuesAfterKeyDeletionAreNotKept",
             V5("[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Kanzaro]\n\"P\"=\"x\"\n"), kKey, "P",
             std::nullopt},

        // Comments and lines that must not disturb the others.
        Case{"CommentedValue", V5(kK + R"(;"P"="x")"), kKey, "P", std::nullopt},
        Case{"CommentEndingInBackslashDoesNotContinue", V5(kK + "; see C:\\\n\"P\"=\"x\"\n"), kKey,
             "P", Text("x")},
        Case{"MalformedLineDoesNotHideTheNext", V5(kK + "\"A\"=dword:zz\n\"P\"=\"x\"\n"), kKey, "P",
             Text("x")},
        Case{"BrokenContinuationKeepsNextSection",
             V5(kK + "\"B\"=hex:01,\\\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\n\"P\"=\"y\"\n"),
             "SOFTWARE\\Other", "P", Text("y")}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ReadRegistryExport, WithoutHeaderReadsNothing) {
  // In turn: no header at all, a good file pushed down by a comment line, a header with another
  // version number, and an empty file. The second shows that the header must be the very first
  // line.
  for (const std::string& file :
       {std::string(kSection) + "\"P\"=\"x\"\n", "; comment\n" + V5(kK + "\"P\"=\"x\"\n"),
        std::string("Windows Registry Editor Version 4.00\n") + kK + "\"P\"=\"x\"\n",
        std::string()}) {
    MemoryRegistryStore store;
    // Something to lose: a refused file must leave the store as it was.
    store.SetValue(RegistryRoot::kLocalMachine, "Before", "V", TextValue("kept"));
    EXPECT_FALSE(ReadRegistryExport(file, store)) << file;
    // Still one value, so P was not added and V was not removed.
    EXPECT_EQ(store.ValueCount(), 1u) << file;
  }
}

// Encodes text as a UTF-16 file with its byte order mark. Each unit gives two bytes, low byte
// first: U+30C4 becomes C4 30. Surrogates pass through unchecked, which the stray surrogate test
// relies on.
std::string Utf16Le(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

TEST(ReadRegistryExport, Utf16LittleEndianWithByteOrderMark) {
  // The last character of the folder path's file name lies outside the 16-bit range. It is
  // U+2000B, stored as the pair D840 DC0B, and must come back as a single four-byte UTF-8
  // sequence.
  const std::string file = Utf16Le(
      u"Windows Registry Editor Version 5.00\r\n\r\n"
      u"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kanzaro]\r\n"
      u"\"P\"=\"C:\\\\ツール\\\\𠀋.exe\"\r\n");
  EXPECT_EQ(ReadBack(file, kKey, "P"), Text("C:\\ツール\\𠀋.exe"));
}

TEST(ReadRegistryExport, Utf8WithByteOrderMark) {
  // The mark stands before the header, so the reader has to drop it before it compares the first
  // line.
  const std::string file = "\xEF\xBB\xBF" + V5(kK + "\"P\"=\"x\"\n");
  EXPECT_EQ(ReadBack(file, kKey, "P"), Text("x"));
}

TEST(ReadRegistryExport, Utf16BigEndianIsNotRead) {
  std::string file = "\xFE\xFF";
  for (char c : std::string("REGEDIT4\n")) {
    // Appended as a char, since the literal "\0" would count as an empty string and add nothing. R
    // becomes 00 52.
    file += '\0';
    file += c;
  }
  MemoryRegistryStore store;
  EXPECT_FALSE(ReadRegistryExport(file, store));
}

// A stray surrogate must not break the rest of the file.
TEST(ReadRegistryExport, StraySurrogateInUtf16) {
  std::u16string text = u"REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kanzaro]\r\n\"P\"=\"a";
  // The first half of a surrogate pair, followed by b instead of a second half.
  text += static_cast<char16_t>(0xD800);
  text += u"b\"\r\n\"Q\"=\"c\"\r\n";
  // EF BF BD is U+FFFD, the replacement character, and the b after it survives. The literal is
  // split because b is a hex digit and would otherwise be read as part of the last escape.
  EXPECT_EQ(ReadBack(Utf16Le(text), kKey, "P"), Text("a\xEF\xBF\xBD"
                                                     "b"));
  EXPECT_EQ(ReadBack(Utf16Le(text), kKey, "Q"), Text("c"));
}

}  // namespace
}  // namespace kanzaro
