// The least work a --batch run of index requests needs, with bare standard
// calls: split the input into lines and fields, read three indices and the
// value, one multiplication, to_chars with 15 digits, and large writes. It
// checks nothing and knows no names, signs, separators or temperatures; for
// lines of factor-category indices ("0\t3\t7\t1.5") it writes the same bytes as
// kanzaro-convert --batch. Only the factor data comes from the engine.
//   minimal_batch                    the C++ library's from_chars / to_chars
//   minimal_batch --engine-numbers   the engine's ReadNumber / WriteGeneral,
//                                    the lower floor of the engine's own numbers
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <vector>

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

// Reads an index and steps over the TAB after it.
const char* ReadIndex(const char* p, const char* end, int& index) {
  return std::from_chars(p, end, index).ptr + 1;
}

// Converts one line, without its '\n', and appends the result and a '\n'.
char* ConvertLine(const char* p, const char* end, char* out) {
  int category = 0, source = 0, target = 0;
  p = ReadIndex(p, end, category);
  p = ReadIndex(p, end, source);
  p = ReadIndex(p, end, target);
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

int main(int argc, char** argv) {
  engine_numbers = argc > 1 && std::strcmp(argv[1], "--engine-numbers") == 0;
  LoadFactors();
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
      o = ConvertLine(p, nl, o);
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
