// Help, usage and version texts of kanzaro-convert.
#include "cli/usage.h"

#include <string>

#include "cli/line_reader.h"
#include "kanzaro/app_info.h"

namespace kanzaro::cli {
namespace {

static_assert(LineReader::kMaxLineBytes == 4096, "the help text states the line limit");

#define KANZARO_SYNOPSIS                                                                     \
  "usage: kanzaro-convert CATEGORY FROM TO VALUE...\n"                                       \
  "       kanzaro-convert CATEGORY FROM TO     (one VALUE a line from standard input)\n"     \
  "       kanzaro-convert --batch              (CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE lines)\n" \
  "       kanzaro-convert --exact CATEGORY FROM TO [VALUE...]  (exact factors)\n"            \
  "       kanzaro-convert --exact --batch\n"                                                 \
  "       kanzaro-convert --explain CATEGORY FROM TO\n"                                      \
  "       kanzaro-convert --audit | --list | --help | --version\n"

constexpr std::string_view kUsage = KANZARO_SYNOPSIS;

constexpr std::string_view kHelp =
    "kanzaro-convert converts engineering quantities from one unit to another.\n"
    "\n" KANZARO_SYNOPSIS
    "\n"
    "CATEGORY, FROM and TO may each be given as the 0-based index, as the display\n"
    "text exactly (長さ, ﾟC, 秒(s), kgf･m) or as the ASCII spelling (length, degC,\n"
    "s, kgf.m). --list prints every category and unit with its index, its ASCII\n"
    "spelling and its display text.\n"
    "\n"
    "VALUE is a decimal number: an optional sign, digits with at most one \".\" and\n"
    "an optional exponent (12, -0.5, .5, 5., 1e3, 2.5E-4). Results have at most 15\n"
    "significant digits, \".\" as the decimal separator and the exponent form for\n"
    "very large or small magnitudes (1.01972E-07). A temperature converted to its\n"
    "own unit is the VALUE text as given (+1.50 stays +1.50), once it reads as a\n"
    "number. Names echoed in error lines show control characters and bytes that\n"
    "are not UTF-8 as \\xNN.\n"
    "\n"
    "With VALUE arguments, one line is printed on standard output for each VALUE,\n"
    "in order: its result, or a line beginning \"error:\" when it does not convert.\n"
    "\n"
    "Without VALUE, and with --batch, standard input is read line by line and\n"
    "exactly one line is written to standard output for each input line: the\n"
    "result, or a line beginning \"error:\" that names the failure (a text that is\n"
    "not a number, an overflow, an unknown category or unit, a wrong number of\n"
    "fields). A bad line never stops the run. A trailing carriage return is\n"
    "ignored, so CRLF files from spreadsheets work; lines are limited to 4096 bytes.\n"
    "An unknown name in the arguments is reported once, before any input is read.\n"
    "\n"
    "Factors: the twelve categories other than temperature convert by one\n"
    "multiplication with a factor from a table, used exactly as listed, as the\n"
    "window uses it. The listed factors are rounded, some to four or five digits,\n"
    "so a result may be good to fewer digits than it shows. --exact converts with\n"
    "the exact ratio of the two units' definitions instead (rounded once to a\n"
    "double), in every input mode; temperature is converted by its formulas\n"
    "either way. --explain CATEGORY FROM TO prints the listed factor, the exact\n"
    "factor, the deviation (listed - exact) / exact and the two definitions.\n"
    "--audit prints one TSV line per ordered pair of units (686, in catalogue\n"
    "order, after a header line): category, from, to, listed factor, exact\n"
    "factor, deviation.\n"
    "\n"
    "Exit status:\n"
    "  0  everything converted\n"
    "  1  at least one conversion failed (or the output could not be written)\n"
    "  2  usage error\n"
    "\n"
    "Examples:\n"
    "  kanzaro-convert temperature K degC 300           prints 26.85\n"
    "  kanzaro-convert 長さ km mile 1 2                 prints 0.621371192 and 1.242742384\n"
    "  cut -f2 data.tsv | kanzaro-convert pressure lbf/in2 kPa\n"
    "  printf 'time\\ts\\td\\t86400\\n' | kanzaro-convert --batch\n"
    "                                                   prints 1.00000224\n"
    "  kanzaro-convert --exact time s d 86400           prints 1\n"
    "  kanzaro-convert --exact angle deg rad 180        prints 3.14159265358979\n"
    "  kanzaro-convert --explain volume USgal m3\n"
    "  kanzaro-convert --audit | awk -F'\\t' 'NR > 1 && ($6 > 1e-4 || $6 < -1e-4)'\n"
    "                                 lists the pairs off by more than 1e-4\n";

#undef KANZARO_SYNOPSIS

}  // namespace

std::string_view UsageText() { return kUsage; }
std::string_view HelpText() { return kHelp; }
std::string_view VersionText() {
  static const std::string text = std::string("kanzaro-convert ") + kVersionText;
  return text;
}

}  // namespace kanzaro::cli
