// --help's examples for a POSIX shell.
#include "cli/options/platform_help.h"

namespace kanzaro::cli {

namespace {

// Supplies the closing part of the help text for POSIX shells as two fixed literals, one for each
// language. HelpText in usage.cpp appends the chosen one as it stands: it does not go through
// AppendWrapped, so line breaks, indents and the column of results are kept by hand here. The
// results shown are plain text too, so a change in factors or number format has to be carried into
// both literals.
constexpr std::string_view kJapanese =
    "出力は端末、パイプ、ファイルのどれでも UTF-8 で、行末は \"\\n\" です（--line-ends\n"
    "crlf で CR LF）。\n"
    "--encoding cp932 は CP932 を、utf-8-bom はバイト順マーク付きの UTF-8 を書きます\n"
    "（日本語版 Windows のツールと Excel 向け）。\n"
    "\n"
    "例：\n"
    "  kanzaro-convert temperature K degC 300           26.85 と表示\n"
    "  kanzaro-convert 長さ km mile 1 2                 0.621371192 と 1.242742384 を表示\n"
    "  kanzaro-convert psi kPa 1                        6.894873272 と表示\n"
    "  kanzaro-convert time '秒(s)' '日(d)' 86400       1.00000224 と表示\n"
    "  kanzaro-convert --digits auto volume USgal m3 1  0.003785 と表示\n"
    "  kanzaro-convert --all length km 1                長さのすべての単位\n"
    "  cut -f2 data.tsv | kanzaro-convert pressure lbf/in2 kPa\n"
    "  kanzaro-convert --batch --header --encoding cp932 --format csv < 表.csv > 結果.csv\n"
    "  kanzaro-convert --exact time s d 86400           1 と表示\n"
    "  kanzaro-convert --explain volume USgal m3\n";

}  // namespace

// The view refers to a string literal, which lives as long as the program, so a caller may keep
// it.
std::string_view PlatformHelpText(Language language) {
  // A language other than kJapanese gets the English text. The lists are not line-for-line
  // translations: --audit is shown in English only, 表.csv in Japanese only.
  if (language == Language::kJapanese) return kJapanese;
  // Backslashes are doubled for C++, so printf and awk receive \t. The quotes around 秒(s) are
  // needed because bare parentheses are shell syntax, and those around the awk program keep the
  // shell from expanding $6.
  return "Output is UTF-8 with \"\\n\" line ends, to a terminal, a pipe or a file alike;\n"
         "--encoding cp932 writes CP932 and utf-8-bom UTF-8 with a byte-order mark, for\n"
         "tools of Japanese Windows and for Excel.\n"
         "\n"
         "Examples:\n"
         "  kanzaro-convert temperature K degC 300           prints 26.85\n"
         "  kanzaro-convert 長さ km mile 1 2                 prints 0.621371192 and 1.242742384\n"
         "  kanzaro-convert psi kPa 1                        prints 6.894873272\n"
         "  kanzaro-convert time '秒(s)' '日(d)' 86400       prints 1.00000224\n"
         "  kanzaro-convert --digits auto volume USgal m3 1  prints 0.003785\n"
         "  kanzaro-convert --notation eng length m km 0.47  prints 470E-06\n"
         "  kanzaro-convert --all length km 1                every length unit\n"
         "  cut -f2 data.tsv | kanzaro-convert pressure lbf/in2 kPa\n"
         "  printf 'time\\ts\\td\\t86400\\n' | kanzaro-convert --batch\n"
         "                                                   prints 1.00000224\n"
         "  kanzaro-convert --batch --format csv --encoding utf-8-bom < in.tsv > out.csv\n"
         "  kanzaro-convert --exact time s d 86400           prints 1\n"
         "  kanzaro-convert --exact angle deg rad 180        prints 3.14159265358979\n"
         "  kanzaro-convert --explain volume USgal m3\n"
         "  kanzaro-convert --audit | awk -F'\\t' 'NR > 1 && ($6 > 1e-4 || $6 < -1e-4)'\n"
         "                                 lists the pairs off by more than 1e-4\n";
}

}  // namespace kanzaro::cli
