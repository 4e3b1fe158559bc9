// The texts and counts of an operand list.
#include "cli/options/operands.h"

#include <algorithm>
#include <iterator>

namespace kanzaro::cli {

namespace {

// The words of the kinds, in the order of their enumerators.
constexpr std::string_view kOperandWords[] = {"CATEGORY", "FROM", "TO", "VALUE"};
// OperandWord indexes this array with no bounds check, so there must be one word more than the
// last enumerator's value: kValue is 3, so four. The check catches a missing word, but not two in
// the wrong order.
static_assert(std::size(kOperandWords) == static_cast<std::size_t>(OperandKind::kValue) + 1);

}  // namespace

std::string_view OperandWord(OperandKind kind) {
  return kOperandWords[static_cast<std::size_t>(kind)];
}

std::string OperandsText(OperandList operands, OperandKinds given, OperandKinds left_out) {
  std::string text;
  for (const Operand& operand : operands) {
    const OperandKinds bit = OperandBit(operand.kind);
    // `left_out` acts on optional operands alone: a needed operand is shown even if its bit is
    // set.
    if (operand.optional && (left_out & bit) != 0) continue;
    // With CATEGORY and VALUE both in `given`, the conversion's list reads "CATEGORY FROM TO
    // VALUE..." instead of "[CATEGORY] FROM TO [VALUE...]".
    const bool brackets = operand.optional && (given & bit) == 0;
    if (!text.empty()) text += ' ';
    if (brackets) text += '[';
    text += OperandWord(operand.kind);
    if (operand.repeats) text += "...";
    if (brackets) text += ']';
  }
  return text;
}

std::size_t LeastOperands(OperandList operands) {
  return static_cast<std::size_t>(std::count_if(operands.begin(), operands.end(),
                                                [](const Operand& o) { return !o.optional; }));
}

std::optional<std::size_t> MostOperands(OperandList operands) {
  if (std::any_of(operands.begin(), operands.end(), [](const Operand& o) { return o.repeats; })) {
    return std::nullopt;
  }
  return operands.size();
}

bool CountFits(OperandList operands, std::size_t count) {
  const std::optional<std::size_t> most = MostOperands(operands);
  return count >= LeastOperands(operands) && (!most || count <= *most);
}

bool ValuesFit(OperandList operands, std::size_t values) {
  const auto is_value = [](const Operand& o) { return o.kind == OperandKind::kValue; };
  const auto value = std::find_if(operands.begin(), operands.end(), is_value);
  // A list with no VALUE, such as that of --explain, accepts a count of 0 and nothing else.
  if (value == operands.end()) return values == 0;
  // "[VALUE...]" accepts any count, 0 included, while "VALUE..." as in --all needs at least 1.
  if (value->repeats) return values >= (value->optional ? 0u : 1u);
  return values <= 1 && (value->optional || values == 1);
}

}  // namespace kanzaro::cli
