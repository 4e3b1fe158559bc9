// The operands an option takes, as kinds rather than text: the help, the
// synopsis, the usage errors and the parser's counts are all read from them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kanzaro::cli {

enum class OperandKind { kCategory, kFrom, kTo, kValue };

struct Operand {
  OperandKind kind;
  bool optional = false;  // "[CATEGORY]"
  bool repeats = false;   // "VALUE...": one or more, or any number when optional
};

using OperandList = std::span<const Operand>;

// A set of operand kinds, one bit each.
using OperandKinds = unsigned;
constexpr OperandKinds OperandBit(OperandKind kind) { return 1u << static_cast<unsigned>(kind); }

// "CATEGORY", "VALUE".
std::string_view OperandWord(OperandKind kind);
// "[CATEGORY] FROM TO [VALUE...]". The kinds in `given` are shown as needed
// and those in `left_out` not at all, as a synopsis form picks one use.
std::string OperandsText(OperandList operands, OperandKinds given = 0, OperandKinds left_out = 0);

std::size_t LeastOperands(OperandList operands);
// nullopt when a repeated operand takes any number.
std::optional<std::size_t> MostOperands(OperandList operands);
bool CountFits(OperandList operands, std::size_t count);
// Once CATEGORY, FROM and TO are read (the category perhaps inferred):
// whether `values` VALUEs may follow them.
bool ValuesFit(OperandList operands, std::size_t values);

}  // namespace kanzaro::cli
