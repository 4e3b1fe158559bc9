// kanzaro-convert-reference: writes, at build time, the texts made from the
// option table and the catalogue.
//   kanzaro-convert-reference man TEMPLATE OUTPUT   a manual page from its roff template
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "cli/reference/manual_pages.h"

namespace {

bool WriteFile(const char* path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  return !out.fail();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view what = argc > 1 ? argv[1] : "";
  if (what == "man" && argc == 4) {
    std::ifstream in(argv[2], std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
      std::cerr << "kanzaro-convert-reference: cannot read " << argv[2] << '\n';
      return 1;
    }
    if (!WriteFile(argv[3], kanzaro::cli::FillManualPage(page))) {
      std::cerr << "kanzaro-convert-reference: cannot write " << argv[3] << '\n';
      return 1;
    }
    return 0;
  }
  std::cerr << "usage: kanzaro-convert-reference man TEMPLATE OUTPUT\n";
  return 2;
}
