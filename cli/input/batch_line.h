// One --batch line read into its fields, with the quick way through a line
// that gives all three names as indices.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "cli/names/unit_lookup.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {

// A request line CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE as given. The conversion
// and the record's echo both read these fields; nothing splits the line again.
struct BatchLine {
  // CATEGORY, FROM, TO and VALUE in that order, the ones a shorter line lacks
  // empty; VALUE is everything after the third TAB, further TABs included.
  std::array<std::string_view, 4> fields;
  // The number of fields, 1 to 4 (a line without a TAB is one field).
  std::size_t count = 0;
  // Whether CATEGORY, FROM and TO are indices within the catalogue, read
  // into `units`; the names then need no lookup.
  bool by_index = false;
  ResolvedUnits units;
};

// The reader is inline: it runs for every line, and its fields then stay in
// registers where the caller uses them at once (a field read back whole
// from memory just after its two halves were stored waits for the stores).
namespace batch_line {

inline unsigned DigitValue(char c) { return static_cast<unsigned char>(c - '0'); }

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

// Reads a line that begins "C<TAB>F<TAB>T<TAB>", each of C, F and T one or two
// digits naming a category and two of its units, into `units` and the four
// fields, VALUE being the rest of the line (which may hold more TABs). False
// for any other line, an index out of range included: those take the general
// lookup, which also words the error.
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

// A line that is no index request, split at its first three TABs.
inline void SplitNamedLine(std::string_view line, BatchLine& read) {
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

}  // namespace batch_line

// Splits `line`, trying the index fast path first.
inline void ReadBatchLine(std::string_view line, BatchLine& read) {
  read.by_index = batch_line::ReadIndices(line, read.units, read.fields);
  if (read.by_index) {
    read.count = 4;
    return;
  }
  batch_line::SplitNamedLine(line, read);
}

}  // namespace kanzaro::cli
