// The one description of kanzaro-convert's options: the parser, --help, the
// manual page and the shell completions are all made from this table.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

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
  Mode mode;                    // the mode a kMode option chooses
  std::string_view value_name;  // "N|auto", for the help; empty when it takes no value
  std::span<const std::string_view> choices;
  std::string_view operands;  // what follows a mode option, for the help ("CATEGORY FROM TO")
  ModeSet goes_with;          // the modes a flag or value goes with
  // The usage error for a mode given with operands it does not take, a flag
  // where it does not go or given twice, a value that is none of the option's.
  std::string_view misuse;
  // One paragraph for --help and the manual page. {pairs}, {min_digits},
  // {max_digits} and {line_bytes} stand for figures the code knows (ExpandFigures).
  std::string_view help;
  // The same two texts in Japanese.
  std::string_view misuse_ja;
  std::string_view help_ja;
};

std::span<const OptionSpec> Options();
// nullptr when there is no such option.
const OptionSpec* FindOption(std::string_view name);
const OptionSpec* FindShortOption(char short_name);
const OptionSpec& Option(OptionId id);

// The forms of the synopsis, one a line, without the program name.
struct UsageForm {
  std::string_view arguments;  // "--exact CATEGORY FROM TO [VALUE...]"
  std::string_view note;       // "exact factors"; may be empty
  std::string_view note_ja;    // the note in Japanese
};
std::span<const UsageForm> UsageForms();

// An option's texts and a form's note in the message language (cli/messages.h).
std::string_view MisuseText(const OptionSpec& spec);
std::string_view HelpParagraph(const OptionSpec& spec);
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
