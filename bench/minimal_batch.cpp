// The least work a --batch run of index requests needs, with bare standard
// calls: split the input into lines and fields, read three indices and the
// value, one multiplication, to_chars with 15 digits, and large writes. It
// checks nothing and knows no names, signs, separators or temperatures; for
// lines of factor-category indices ("0\t3\t7\t1.5") it writes the same bytes as
// kanzaro-convert --batch. Only the factor data comes from the engine.
//   minimal_batch                    the C++ library's from_chars / to_chars
//   minimal_batch --engine-numbers   the engine's ReadNumber / WriteGeneral,
//                                    the lower floor of the engine's own numbers
// With --names, the least a batch of catalogue names needs besides: each of
// the three fields looked up in a std::unordered_map of the ASCII spellings
// (the catalogue's names, the only other data it takes from the engine).
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/catalogue.h"
#include "engine/factor_table.h"
#include "engine/number_text.h"

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::size_t kUnits = kanzaro::FactorTable::kMaxUnits;

double factors[kanzaro::kFactorCategoryCount][kUnits][kUnits];
bool engine_numbers = false;

void LoadFactors() {
  for (int c = 0; c < kanzaro::kFactorCategoryCount; ++c) {
    const kanzaro::FactorTable& table = kanzaro::FactorTableOf(c);
    for (int i = 0; i < table.Size(); ++i) {
      const kanzaro::FactorRow row = table.Row(i);
      for (std::size_t j = 0; j < row.size(); ++j) factors[c][i][j] = row[j];
    }
  }
}

std::unordered_map<std::string_view, int> category_names;
std::vector<std::unordered_map<std::string_view, int>> unit_names;

void LoadNames() {
  for (int c = 0; c < kanzaro::kFactorCategoryCount; ++c) {
    const kanzaro::UnitCategory& category = kanzaro::UnitCatalogue::Category(c);
    category_names.emplace(category.ascii, c);
    unit_names.emplace_back();
    for (int u = 0; u < category.UnitCount(); ++u) {
      unit_names.back().emplace(category.units[static_cast<std::size_t>(u)].ascii, u);
    }
  }
}

// Looks a name up and steps over the TAB after it.
template <typename Map>
const char* ReadName(const char* p, const char* end, const Map& names, int& index) {
  const char* tab = static_cast<const char*>(std::memchr(p, '\t', end - p));
  index = names.find(std::string_view(p, tab - p))->second;
  return tab + 1;
}

// Reads an index and steps over the TAB after it.
const char* ReadIndex(const char* p, const char* end, int& index) {
  return std::from_chars(p, end, index).ptr + 1;
}

// Converts one line, without its '\n', and appends the result and a '\n'.
template <bool kNames>
char* ConvertLine(const char* p, const char* end, char* out) {
  int category = 0, source = 0, target = 0;
  if constexpr (kNames) {
    p = ReadName(p, end, category_names, category);
    p = ReadName(p, end, unit_names[category], source);
    p = ReadName(p, end, unit_names[category], target);
  } else {
    p = ReadIndex(p, end, category);
    p = ReadIndex(p, end, source);
    p = ReadIndex(p, end, target);
  }
  if (engine_numbers) {
    const double value = kanzaro::ReadNumber(std::string_view(p, end - p), ".").value;
    out = kanzaro::WriteGeneral(out, value * factors[category][source][target], 15);
    *out++ = '\n';
    return out;
  }
  double value = 0.0;
  std::from_chars(p, end, value);
  const double result = value * factors[category][source][target];
  char* const begin = out;
  out = std::to_chars(out, out + 32, result, std::chars_format::general, 15).ptr;
  // The exponent, if any, is "e", a sign and two or three digits.
  if (out - begin > 4 && out[-4] == 'e') out[-4] = 'E';
  if (out - begin > 5 && out[-5] == 'e') out[-5] = 'E';
  *out++ = '\n';
  return out;
}

bool WriteAll(const char* p, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(STDOUT_FILENO, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

template <bool kNames>
int Run() {
  std::vector<char> in(2 * kBlockBytes);
  std::vector<char> out(kBlockBytes + kanzaro::kWriteGeneralRoom + 1);
  std::size_t kept = 0;  // start of a line that crosses a read
  char* o = out.data();
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, in.data() + kept, in.size() - kept);
    if (got <= 0) break;
    const char* p = in.data();
    const char* const end = in.data() + kept + got;
    while (const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p))) {
      o = ConvertLine<kNames>(p, nl, o);
      p = nl + 1;
      if (o >= out.data() + kBlockBytes) {
        if (!WriteAll(out.data(), o - out.data())) return 1;
        o = out.data();
      }
    }
    kept = end - p;
    std::memmove(in.data(), p, kept);
  }
  return WriteAll(out.data(), o - out.data()) ? 0 : 1;
}

int main(int argc, char** argv) {
  LoadFactors();
  engine_numbers = argc > 1 && std::string_view(argv[1]) == "--engine-numbers";
  if (argc > 1 && std::string_view(argv[1]) == "--names") {
    LoadNames();
    return Run<true>();
  }
  return Run<false>();
}
