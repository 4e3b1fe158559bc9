// Echoed text: which bytes pass to the terminal and which are shown as \xNN.
#include "cli/encoding/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kanzaro::cli {
namespace {

// Feeds PrintableText a table of byte strings and compares each result with the exact text
// expected. The rows mix control characters, malformed UTF-8 and well-formed code points that are
// invisible, unassigned or private with neighbours that must come through unchanged. An escaped
// character is written byte by byte in uppercase hex, so U+0378, the bytes CD B8, becomes
// \xCD\xB8. The rows share no state, so their order does not matter.
struct EscapeCase {
  const char* name;
  // A std::string rather than a char pointer, so that a row can hold a NUL: "NUL inside" passes
  // the length 3, where the bare literal would stop after its first letter.
  std::string text;
  std::string printable;
};

// A broken sequence costs only its own bytes: E3 81 before an x gives \xE3\x81 and then a plain x.
// The C1 CSI literal is split before 31m because a C++ hex escape takes every hex digit that
// follows it.
TEST(PrintableText, EscapesByPropertyAndBrokenUtf8Only) {
  // clang-format off
  const EscapeCase cases[] = {
      {"ascii",                  "kgf/mm2",                 "kgf/mm2"},
      {"japanese and half-width", "長さ ﾟC kgf･m",            "長さ ﾟC kgf･m"},
      {"tab and newline",        "a\tb\nc",                 "a\\x09b\\x0Ac"},
      {"escape sequence",        "\x1B[31mX",               "\\x1B[31mX"},
      {"delete",                 "a\x7F",                   "a\\x7F"},
      {"C1 CSI",                 "\xC2\x9B" "31m",          "\\xC2\\x9B31m"},
      {"C1 first and last",      "\xC2\x80\xC2\x9F",        "\\xC2\\x80\\xC2\\x9F"},
      {"no-break space is kept", "\xC2\xA0",                "\xC2\xA0"},
      {"lone continuation",      "a\x80z",                  "a\\x80z"},
      {"invalid lead byte",      "\xFF\xFE",                "\\xFF\\xFE"},
      {"truncated at the end",   "m\xE3\x81",               "m\\xE3\\x81"},
      {"truncated mid-text",     "\xE3\x81x",               "\\xE3\\x81x"},
      {"overlong slash",         "\xC0\xAF",                "\\xC0\\xAF"},
      {"overlong three bytes",   "\xE0\x80\xAF",            "\\xE0\\x80\\xAF"},
      {"surrogate",              "\xED\xA0\x80",            "\\xED\\xA0\\x80"},
      {"beyond U+10FFFF",        "\xF4\x90\x80\x80",        "\\xF4\\x90\\x80\\x80"},
      {"U+D7FB kept, U+D7FF",    "\xED\x9F\xBB\xED\x9F\xBF", "\xED\x9F\xBB\\xED\\x9F\\xBF"},
      {"private use U+E000",     "\xEE\x80\x80",            "\\xEE\\x80\\x80"},
      {"noncharacter U+10FFFF",  "\xF4\x8F\xBF\xBF",        "\\xF4\\x8F\\xBF\\xBF"},
      {"unassigned U+0378",      "\u0378",                  "\\xCD\\xB8"},
      {"four-byte emoji",        "\xF0\x9F\x98\x80",        "\xF0\x9F\x98\x80"},
      {"NUL inside",             std::string("a\0b", 3),    "a\\x00b"},
      // Invisible and direction-changing format characters, at both ends of each range.
      {"U+200B, U+200F",         "\u200Bx\u200F",          "\\xE2\\x80\\x8Bx\\xE2\\x80\\x8F"},
      {"U+202A, U+202E",         "\u202Ax\u202E",          "\\xE2\\x80\\xAAx\\xE2\\x80\\xAE"},
      {"U+2066, U+2069",         "\u2066x\u2069",          "\\xE2\\x81\\xA6x\\xE2\\x81\\xA9"},
      {"byte-order mark",        "\uFEFF長さ",              "\\xEF\\xBB\\xBF長さ"},
      // Format characters and separators the ranges above once missed.
      {"soft hyphen, ALM",       "\u00AD\u061C",           "\\xC2\\xAD\\xD8\\x9C"},
      {"word joiner .. U+2064",  "\u2060\u2064",           "\\xE2\\x81\\xA0\\xE2\\x81\\xA4"},
      {"line, paragraph sep.",   "a\u2028b\u2029",         "a\\xE2\\x80\\xA8b\\xE2\\x80\\xA9"},
      {"tag characters",         "\U000E0001\U000E0041",   "\\xF3\\xA0\\x80\\x81\\xF3\\xA0\\x81\\x81"},
      {"variation selector",     "\u845B\U000E0100",       "\u845B\\xF3\\xA0\\x84\\x80"},
      {"Hangul filler",          "\u3164",                  "\\xE3\\x85\\xA4"},
      {"neighbours are kept",    "\u200A\u2010\u202F\u2070\uFEFC\u00AC\u00AE",
                                 "\u200A\u2010\u202F\u2070\uFEFC\u00AC\u00AE"},
  };
  // clang-format on
  for (const EscapeCase& c : cases) {
    // All rows fail on this one line, so the name tells which; EXPECT lets the later rows still
    // run.
    EXPECT_EQ(PrintableText(c.text), c.printable) << c.name;
  }
}

}  // namespace
}  // namespace kanzaro::cli
