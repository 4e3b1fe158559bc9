// What the arguments of kanzaro-convert ask for, once parsed and checked
// against the option table (cli/options/option_table.h). Mode functions receive it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "cli/language.h"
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
// --line-ends of text output.
enum class LineEnds { kLf, kCrlf };
// --input-format of --batch.
enum class InputFormat { kTsv, kCsv };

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
  // Not given: UTF-8 input, and output as the platform writes to pipes and
  // files (Streams::native_encoding).
  std::optional<Encoding> encoding;
  std::optional<LineEnds> line_ends;  // not given: the platform's
  // Not given: TSV, or with --header what the header line shows.
  std::optional<InputFormat> input_format;
  bool header = false;  // --header
  // --lang: the language messages are given in; the user's when not given.
  std::optional<Language> language;
  // The arguments that are no options, in order (after "--" every one is).
  // They point into the arguments handed to the parser.
  std::vector<std::string_view> operands;
};

}  // namespace kanzaro::cli
