// Batch lines into their fields. Generated batches name everything by index
// on every line; reading the digits while finding the TABs spares them the
// split and the name search.
#include "cli/input/batch_line.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/catalogue.h"

namespace kanzaro::cli {
namespace {

unsigned DigitValue(char c) { return static_cast<unsigned char>(c - '0'); }

// One or two digits and the TAB after them, from `p`, with `field` the
// digits; advances `p` past the TAB. False when the text there is anything else.
inline bool ReadShortIndex(const char*& p, const char* end, unsigned& index,
                           std::string_view& field) {
  if (end - p < 2) return false;  // a digit and a TAB at least
  const unsigned first = DigitValue(p[0]);
  if (first > 9) return false;
  if (p[1] == '\t') {
    index = first;
    field = std::string_view(p, 1);
    p += 2;
    return true;
  }
  const unsigned second = DigitValue(p[1]);
  if (second > 9 || end - p < 3 || p[2] != '\t') return false;
  index = first * 10 + second;
  field = std::string_view(p, 2);
  p += 3;
  return true;
}

// ReadIndexRequest with the four fields.
inline bool ReadIndices(std::string_view line, ResolvedUnits& units,
                        std::array<std::string_view, 4>& fields) {
  const char* p = line.data();
  const char* const end = line.data() + line.size();
  unsigned category = 0;
  unsigned source = 0;
  unsigned target = 0;
  if (!ReadShortIndex(p, end, category, fields[0]) || !ReadShortIndex(p, end, source, fields[1]) ||
      !ReadShortIndex(p, end, target, fields[2])) {
    return false;
  }
  if (category >= static_cast<unsigned>(UnitCatalogue::kCategoryCount)) return false;
  const auto count = static_cast<unsigned>(kUnitCounts[category]);
  if (source >= count || target >= count) return false;
  // All below 100, so the narrowing is exact.
  units = {static_cast<std::int16_t>(category), static_cast<std::int16_t>(source),
           static_cast<std::int16_t>(target)};
  fields[3] = std::string_view(p, static_cast<std::size_t>(end - p));
  return true;
}

}  // namespace

bool ReadIndexRequest(std::string_view line, ResolvedUnits& units, std::string_view& value) {
  std::array<std::string_view, 4> fields;
  if (!ReadIndices(line, units, fields)) return false;
  value = fields[3];
  return true;
}

namespace {

// A line that is no index request, split at its first three TABs. Out of the
// index path's line, which then saves no registers for the loop.
[[gnu::noinline]] void SplitNamedLine(std::string_view line, BatchLine& read) {
  const char* p = line.data();
  const char* const end = p + line.size();
  std::size_t i = 0;
  for (; i < 3; ++i) {
    const auto* tab =
        static_cast<const char*>(std::memchr(p, '\t', static_cast<std::size_t>(end - p)));
    if (tab == nullptr) break;  // the rest is this field, and the later ones are empty
    read.fields[i] = std::string_view(p, static_cast<std::size_t>(tab - p));
    p = tab + 1;
  }
  read.fields[i] = std::string_view(p, static_cast<std::size_t>(end - p));
  read.count = i + 1;
  while (++i < read.fields.size()) read.fields[i] = {};
}

}  // namespace

void ReadBatchLine(std::string_view line, BatchLine& read) {
  read.by_index = ReadIndices(line, read.units, read.fields);
  if (read.by_index) {
    read.count = 4;
    return;
  }
  SplitNamedLine(line, read);
}

}  // namespace kanzaro::cli
