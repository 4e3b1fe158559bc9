// Fuzzes the unit expression reader with arbitrary text: it must end on every
// input, bounded, and a reading must not change when the text is put in
// parentheses raised to the first power.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/unit_expression.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kanzaro;
  constexpr std::size_t kMaxLine = 4096;  // the longest line the command line reads
  if (size > kMaxLine) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ExpressionReading reading = ReadUnitExpression(text);
  if (reading.error != ExpressionError::kNone) return 0;
  (void)SizeText(reading.meaning);
  // The one more level of parentheses may pass the depth allowed.
  std::string parenthesised(1, '(');  // appended: GCC 12 warns falsely on "(" + std::string
  parenthesised.append(text).append(")^1");
  const ExpressionReading grouped = ReadUnitExpression(parenthesised);
  Check(grouped.error != ExpressionError::kNone || SameSize(grouped.meaning, reading.meaning));
  return 0;
}
