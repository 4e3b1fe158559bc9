// Generated batches name everything by index on every line; reading the
// digits while finding the TABs spares them the split and the name search.
#include "cli/input/index_request.h"

#include <cstddef>
#include <cstdint>

#include "engine/catalogue.h"

namespace kanzaro::cli {
namespace {

unsigned DigitValue(char c) { return static_cast<unsigned char>(c - '0'); }

// One or two digits and the TAB after them, from `p`; advances `p` past the
// TAB. False when the text there is anything else.
inline bool ReadShortIndex(const char*& p, const char* end, unsigned& index) {
  if (end - p < 2) return false;  // a digit and a TAB at least
  const unsigned first = DigitValue(p[0]);
  if (first > 9) return false;
  if (p[1] == '\t') {
    index = first;
    p += 2;
    return true;
  }
  const unsigned second = DigitValue(p[1]);
  if (second > 9 || end - p < 3 || p[2] != '\t') return false;
  index = first * 10 + second;
  p += 3;
  return true;
}

}  // namespace

bool ReadIndexRequest(std::string_view line, ResolvedUnits& units, std::string_view& value) {
  const char* p = line.data();
  const char* const end = line.data() + line.size();
  unsigned category = 0;
  unsigned source = 0;
  unsigned target = 0;
  if (!ReadShortIndex(p, end, category) || !ReadShortIndex(p, end, source) ||
      !ReadShortIndex(p, end, target)) {
    return false;
  }
  if (category >= static_cast<unsigned>(UnitCatalogue::kCategoryCount)) return false;
  const auto count = static_cast<unsigned>(kUnitCounts[category]);
  if (source >= count || target >= count) return false;
  // All below 100, so the narrowing is exact.
  units = {static_cast<std::int16_t>(category), static_cast<std::int16_t>(source),
           static_cast<std::int16_t>(target)};
  value = std::string_view(p, static_cast<std::size_t>(end - p));
  return true;
}

}  // namespace kanzaro::cli
