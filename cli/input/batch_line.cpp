// Batch lines into their fields: what the header's inline reader does not
// inline.
#include "cli/input/batch_line.h"

namespace kanzaro::cli {

bool ReadIndexRequest(std::string_view line, ResolvedUnits& units, std::string_view& value) {
  std::array<std::string_view, 4> fields;
  if (!batch_line::ReadIndices(line, units, fields)) return false;
  value = fields[3];
  return true;
}

}  // namespace kanzaro::cli
