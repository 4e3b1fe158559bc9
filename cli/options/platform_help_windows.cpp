// --help's examples for cmd.exe, and what goes to pipes and files on Windows.
#include "cli/options/platform_help.h"

namespace kanzaro::cli {

namespace {

// Holds the part of --help that is particular to Windows: how console output, redirected output
// and input are encoded, then examples to type in cmd.exe. Both languages are constant text that
// HelpText places last, unchanged and unwrapped, so each line has to be broken and aligned by
// hand. The opening paragraph describes behaviour that this code does not set, so it has to be
// edited whenever that behaviour changes.
constexpr std::string_view kJapanese =
    "コンソールには UTF-16 のインターフェースで書くので、どのコード ページでも\n"
    "すべての文字が表示されます。パイプやファイルへは、システムのコード ページが\n"
    "CP932 なら CP932（UTF-8 なら UTF-8）で、行末は CR LF です。標準エラーも同じ\n"
    "です。入力は UTF-8 として読み、バイト順マークは読み飛ばします。CP932 の\n"
    "ファイルを読むには --encoding cp932 を、Excel で UTF-8 として開くファイルには\n"
    "--encoding utf-8-bom を使ってください。--line-ends lf は行末を LF にします。\n"
    "\n"
    "例（cmd.exe）：\n"
    "  kanzaro-convert temperature K degC 300           26.85 と表示\n"
    "  kanzaro-convert 長さ km mile 1 2                 0.621371192 と 1.242742384 を表示\n"
    "  kanzaro-convert psi kPa 1                        6.894873272 と表示\n"
    "  kanzaro-convert time 秒(s) 日(d) 86400           1.00000224 と表示\n"
    "  kanzaro-convert --all length km 1                長さのすべての単位\n"
    "  kanzaro-convert --batch --encoding cp932 < data.tsv > result.txt\n"
    "  kanzaro-convert --batch --header --encoding cp932 --format csv < 表.csv > 結果.csv\n"
    "  kanzaro-convert --exact time s d 86400           1 と表示\n"
    "  kanzaro-convert --explain volume USgal m3\n";

}  // namespace

// Defines the same function as the POSIX file, so a program can link only one of the two.
std::string_view PlatformHelpText(Language language) {
  // English is the fallback for a language that is not kJapanese. The encoding advice stands in
  // both texts and has to be changed in both.
  if (language == Language::kJapanese) return kJapanese;
  // 秒(s) and 日(d) stand without the single quotes of the POSIX text: cmd.exe does not treat those
  // as quoting and would pass them on as part of the name. The two 86400 examples belong together:
  // the same request gives 1.00000224 by default and 1 with --exact.
  return "A console shows every character in any code page: kanzaro-convert writes to\n"
         "it through its UTF-16 interface. Redirected to a pipe or a file it writes the\n"
         "system's code page when that is CP932 (UTF-8 when it is UTF-8, and otherwise)\n"
         "with CR LF line ends, standard error alike, and reads its input as UTF-8,\n"
         "skipping a byte-order mark. Use --encoding cp932 to read CP932 files,\n"
         "--encoding utf-8-bom for a file that Excel is to open as UTF-8, and\n"
         "--line-ends lf for LF line ends.\n"
         "\n"
         "Examples (cmd.exe):\n"
         "  kanzaro-convert temperature K degC 300           prints 26.85\n"
         "  kanzaro-convert 長さ km mile 1 2                 prints 0.621371192 and 1.242742384\n"
         "  kanzaro-convert psi kPa 1                        prints 6.894873272\n"
         "  kanzaro-convert time 秒(s) 日(d) 86400           prints 1.00000224\n"
         "  kanzaro-convert --digits auto volume USgal m3 1  prints 0.003785\n"
         "  kanzaro-convert --notation eng length m km 0.47  prints 470E-06\n"
         "  kanzaro-convert --all length km 1                every length unit\n"
         "  kanzaro-convert --batch --encoding cp932 < data.tsv > result.txt\n"
         "  kanzaro-convert --batch --format csv --encoding utf-8-bom < data.tsv > result.csv\n"
         "  kanzaro-convert --exact time s d 86400           prints 1\n"
         "  kanzaro-convert --exact angle deg rad 180        prints 3.14159265358979\n"
         "  kanzaro-convert --explain volume USgal m3\n"
         "  kanzaro-convert --audit --format csv --encoding utf-8-bom > audit.csv\n";
}

}  // namespace kanzaro::cli
