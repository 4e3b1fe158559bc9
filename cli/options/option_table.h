// The one description of kanzaro-convert's options: the parser, --help, the
// manual page and the shell completions are all made from this table.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "cli/options/operands.h"
#include "cli/options/parsed_options.h"

namespace kanzaro::cli {

enum class OptionId {
  kHelp,
  kVersion,
  kList,
  kBatch,
  kExplain,
  kAudit,
  kExact,
  kAll,
  kDigits,
  kNotation,
  kFormat,
  kEncoding,
  kListSymbols,
  kInputFormat,
  kHeader,
  kLang,
  kLineEnds,
};
// One row for each id; the table checks it, so a new last id moves this too.
inline constexpr std::size_t kOptionCount = static_cast<std::size_t>(OptionId::kLineEnds) + 1;

// A set of modes, one bit each.
using ModeSet = unsigned;
constexpr ModeSet ModeBit(Mode mode) { return 1u << static_cast<unsigned>(mode); }

enum class OptionKind {
  kMode,    // chooses what the run does (--batch, --list, ...)
  kFlag,    // changes how a mode works (--exact)
  kChoice,  // takes one of `choices`; the word's position is its enumerator's value
  kDigits,  // takes a count from kMinDigits to kMaxDigits, or one of `choices`
};

struct OptionSpec {
  OptionId id;
  std::string_view name;  // "--digits"
  char short_name;        // 'h' for -h; '\0' when there is none
  OptionKind kind;
  Mode mode;  // the mode a kMode option chooses
  // The words a kChoice or kDigits option takes; its value name ("N|auto")
  // and the usage error of a wrong value are made from them (option_texts.h).
  std::span<const std::string_view> choices;
  // What follows a mode option. A flag with operands of its own (--all)
  // changes the conversion's to them.
  OperandList operands;
  ModeSet goes_with;  // the modes a flag or value goes with
  // Records a flag, or the word given (its position in `choices`), in the
  // parsed options; nullptr for a mode option.
  void (*store)(ParsedOptions& options, std::size_t word);
  // One paragraph for --help and the manual page. {pairs}, {min_digits},
  // {max_digits} and {line_bytes} stand for figures the code knows
  // (ExpandFigures), {operands} for the row's operands.
  std::string_view help;
  std::string_view help_ja;  // the same in Japanese
};

std::span<const OptionSpec> Options();
// nullptr when there is no such option.
const OptionSpec* FindOption(std::string_view name);
const OptionSpec* FindShortOption(char short_name);
const OptionSpec& Option(OptionId id);

// The operands of a conversion without a mode option: [CATEGORY] FROM TO [VALUE...].
OperandList ConversionOperands();
// Of the options given, the row whose operands the run takes: the mode
// option, else a flag with operands of its own; nullptr for the conversion's.
const OptionSpec* OperandRow(std::span<const OptionId> given);
// That row's operands, or the conversion's for nullptr.
OperandList OperandsOf(const OptionSpec* row);

// An option as a form of the synopsis shows it.
struct FormOption {
  OptionId id;
  std::string_view value = {};  // the value shown after it ("csv"); empty for none
  bool optional = false;        // in brackets
};
inline constexpr std::size_t kMostFormOptions = 3;

// A form of the synopsis, one a line, without the program name: its options,
// then the operands of its row (OperandRow) as this form uses them.
struct UsageForm {
  std::array<FormOption, kMostFormOptions> options{};
  std::size_t option_count = 0;
  bool alternatives = false;      // one of the options: "--audit | --help | --version"
  OperandKinds given = 0;         // optional operands this form shows as needed
  OperandKinds left_out = 0;      // optional operands this form leaves out
  std::string_view note = {};     // "exact factors"; may be empty
  std::string_view note_ja = {};  // the note in Japanese

  std::span<const FormOption> ShownOptions() const {
    return std::span(options).first(option_count);
  }
};
std::span<const UsageForm> UsageForms();

// An option's help and a form's note in the message language (cli/messages.h).
// The help paragraph with its figures and {operands} (the row's) filled in.
std::string HelpParagraph(const OptionSpec& spec);
std::string_view UsageNote(const UsageForm& form);
// Both languages: what --lang may name.
inline constexpr std::string_view kLanguageWords[] = {"en", "ja"};

// The help forms that only Windows users type, accepted where the parser is
// told to (see ParseSettings).
inline constexpr std::string_view kWindowsHelpForms[] = {"/?", "-?"};

// `text` with each {figure} replaced by its value from the catalogue and the
// limits above.
std::string ExpandFigures(std::string_view text);

}  // namespace kanzaro::cli
