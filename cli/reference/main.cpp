// kanzaro-convert-reference: writes, at build time, the texts made from the
// option table and the catalogue.
//   kanzaro-convert-reference man TEMPLATE OUTPUT               a manual page
//   kanzaro-convert-reference man-ja TEMPLATE OUTPUT            one in Japanese
//   kanzaro-convert-reference bash|zsh|fish TEMPLATE OUTPUT     a completion script
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "cli/messages.h"
#include "cli/reference/manual_pages.h"
#include "cli/reference/shell_completions.h"

namespace {

// The iterators read the stream's buffer directly and leave its state alone, so the test after
// them shows whether the file opened: a missing file gives nullopt, an empty one an empty text.
std::optional<std::string> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) return std::nullopt;
  return text;
}

bool WriteFile(const char* path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing writes out what is still buffered, so that a failure there, such as a full disk, shows
  // in the test below; left to the destructor it would go unnoticed.
  out.close();
  return !out.fail();
}

std::optional<std::string> Made(std::string_view what, const std::string& text) {
  using kanzaro::cli::FillCompletionScript;
  using kanzaro::cli::Shell;
  if (what == "man") return kanzaro::cli::FillManualPage(text);
  if (what == "man-ja") {
    // Must come before the page is filled, as the texts are picked by language during the filling.
    // The breaks go in last, so that the inserted texts get them too.
    kanzaro::cli::SetMessageLanguage(kanzaro::cli::Language::kJapanese);
    return kanzaro::cli::WithJapaneseBreaks(kanzaro::cli::FillManualPage(text));
  }
  if (what == "bash") return FillCompletionScript(Shell::kBash, text);
  if (what == "zsh") return FillCompletionScript(Shell::kZsh, text);
  if (what == "fish") return FillCompletionScript(Shell::kFish, text);
  return std::nullopt;
}

}  // namespace

// Returns 2 for a wrong argument count or an unknown kind and 1 for a file that cannot be read or
// written. The output is opened only once its text is made, so an earlier failure leaves an
// existing file as it was.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kanzaro-convert-reference man|man-ja|bash|zsh|fish TEMPLATE OUTPUT\n";
    return 2;
  }
  const std::optional<std::string> source = ReadFile(argv[2]);
  if (!source) {
    std::cerr << "kanzaro-convert-reference: cannot read " << argv[2] << '\n';
    return 1;
  }
  const std::optional<std::string> made = Made(argv[1], *source);
  if (!made) {
    std::cerr << "kanzaro-convert-reference: unknown kind " << argv[1] << '\n';
    return 2;
  }
  if (!WriteFile(argv[3], *made)) {
    std::cerr << "kanzaro-convert-reference: cannot write " << argv[3] << '\n';
    return 1;
  }
  return 0;
}
