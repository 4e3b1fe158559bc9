// What the arguments of kanzaro-convert ask for, once parsed and checked
// against the option table (cli/option_table.h). Mode functions receive it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/number_format.h"

namespace kanzaro::cli {

// What the run does; set by the mode options, kConvert without one.
enum class Mode { kConvert, kBatch, kExplain, kAudit, kList, kHelp, kVersion, kListSymbols };

// --notation: the engine's own choice; auto is the window's form.
using Notation = kanzaro::Notation;
// --format
enum class OutputFormat { kPlain, kTsv, kCsv, kJson };
// --encoding of standard input and output.
enum class Encoding { kUtf8, kUtf8Bom, kCp932 };

inline constexpr int kMinDigits = kMinSignificantDigits;
inline constexpr int kMaxDigits = kMaxSignificantDigits;

// --digits: not given (the window's 15), a count, or auto.
struct DigitsChoice {
  enum class Kind { kDefault, kCount, kAuto };
  Kind kind = Kind::kDefault;
  int count = 0;  // kMinDigits..kMaxDigits with kCount, else 0

  bool operator==(const DigitsChoice&) const = default;
};

struct ParsedOptions {
  Mode mode = Mode::kConvert;
  bool exact = false;  // --exact
  bool all = false;    // --all
  DigitsChoice digits;
  Notation notation = Notation::kAuto;
  OutputFormat format = OutputFormat::kPlain;
  Encoding encoding = Encoding::kUtf8;
  // The arguments that are no options, in order (after "--" every one is).
  // They point into the arguments handed to the parser.
  std::vector<std::string_view> operands;
};

}  // namespace kanzaro::cli
