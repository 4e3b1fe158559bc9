// The scan over kanzaro-convert's arguments, then the checks of what they combine.
#include "cli/argument_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>

#include "cli/option_table.h"
#include "cli/printable_text.h"

namespace kanzaro::cli {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "-x" with one letter; "-e" and "-E" excluded, since "-e5" style VALUEs
// begin with them and no short option needs them.
bool LooksLikeShortOption(std::string_view arg) {
  return arg.size() == 2 && arg[0] == '-' && (IsAsciiLetter(arg[1]) || arg[1] == '?') &&
         arg[1] != 'e' && arg[1] != 'E';
}

bool IsWindowsHelpForm(std::string_view arg) {
  return std::find(std::begin(kWindowsHelpForms), std::end(kWindowsHelpForms), arg) !=
         std::end(kWindowsHelpForms);
}

std::optional<int> DigitsCount(std::string_view text) {
  int count = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (count < kMinDigits || count > kMaxDigits) return std::nullopt;
  return count;
}

// Stores the value of a kChoice or kDigits option; false when it is none of
// the words or counts the option takes.
bool StoreValue(const OptionSpec& spec, std::string_view value, ParsedOptions& options) {
  const auto word = std::find(spec.choices.begin(), spec.choices.end(), value);
  const auto position = static_cast<int>(word - spec.choices.begin());
  const bool is_word = word != spec.choices.end();
  switch (spec.id) {
    case OptionId::kDigits:
      if (is_word) {
        options.digits = {DigitsChoice::Kind::kAuto, 0};
        return true;
      }
      if (const std::optional<int> count = DigitsCount(value)) {
        options.digits = {DigitsChoice::Kind::kCount, *count};
        return true;
      }
      return false;
    case OptionId::kNotation:
      options.notation = static_cast<Notation>(position);
      return is_word;
    case OptionId::kFormat:
      options.format = static_cast<OutputFormat>(position);
      return is_word;
    case OptionId::kEncoding:
      options.encoding = static_cast<Encoding>(position);
      return is_word;
    default:
      return false;
  }
}

class Scanner {
 public:
  Scanner(std::span<const std::string_view> args, ParseSettings settings)
      : args_(args), settings_(settings) {}

  // Sorts every argument into an option or an operand; false on the first
  // argument that cannot be read, with `error` set.
  bool Scan(ParseResult& result) {
    bool options_ended = false;
    for (next_ = 0; next_ < args_.size();) {
      const std::string_view arg = args_[next_++];
      if (options_ended) {
        result.options.operands.push_back(arg);
      } else if (arg == "--") {
        options_ended = true;
      } else if (settings_.windows_help_forms && IsWindowsHelpForm(arg)) {
        Count(Option(OptionId::kHelp));
      } else if (arg.starts_with("--")) {
        if (!TakeLongOption(arg, result)) return false;
      } else if (LooksLikeShortOption(arg)) {
        const OptionSpec* spec = FindShortOption(arg[1]);
        if (spec == nullptr) return Unknown(arg, result);
        Count(*spec);
      } else {
        result.options.operands.push_back(arg);
      }
    }
    return true;
  }

  int Seen(OptionId id) const { return seen_[static_cast<std::size_t>(id)]; }
  int ModeOptionsSeen() const { return mode_options_; }
  const OptionSpec* FirstMode() const { return first_mode_; }

 private:
  void Count(const OptionSpec& spec) {
    ++seen_[static_cast<std::size_t>(spec.id)];
    if (spec.kind != OptionKind::kMode) return;
    ++mode_options_;
    if (first_mode_ == nullptr) first_mode_ = &spec;
  }

  bool Unknown(std::string_view arg, ParseResult& result) const {
    result.error = "unknown option \"" + PrintableText(arg) + "\"";
    return false;
  }

  bool Misuse(const OptionSpec& spec, ParseResult& result) const {
    result.error = ExpandFigures(spec.misuse);
    return false;
  }

  bool TakeLongOption(std::string_view arg, ParseResult& result) {
    const std::size_t equals = arg.find('=');
    const OptionSpec* spec = FindOption(arg.substr(0, equals));
    if (spec == nullptr) return Unknown(arg, result);
    Count(*spec);
    const bool takes_value = spec->kind == OptionKind::kChoice || spec->kind == OptionKind::kDigits;
    if (!takes_value) return equals == std::string_view::npos || Misuse(*spec, result);
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (next_ < args_.size()) {
      value = args_[next_++];
    } else {
      return Misuse(*spec, result);
    }
    if (StoreValue(*spec, value, result.options)) return true;
    result.error = ExpandFigures(spec->misuse) + ", not \"" + PrintableText(value) + "\"";
    return false;
  }

  std::span<const std::string_view> args_;
  ParseSettings settings_;
  std::size_t next_ = 0;
  std::array<int, kOptionCount> seen_{};
  int mode_options_ = 0;
  const OptionSpec* first_mode_ = nullptr;
};

// The problem with `count` operands in `mode`; empty when there is none.
std::string OperandProblem(Mode mode, std::size_t count) {
  switch (mode) {
    case Mode::kConvert:  // FROM TO, when FROM names its category
      return count >= 2 ? "" : "CATEGORY, FROM and TO are all needed";
    case Mode::kExplain:
      return count == 2 || count == 3 ? "" : ExpandFigures(Option(OptionId::kExplain).misuse);
    case Mode::kBatch:
      return count == 0 ? "" : ExpandFigures(Option(OptionId::kBatch).misuse);
    case Mode::kAudit:
      return count == 0 ? "" : ExpandFigures(Option(OptionId::kAudit).misuse);
    case Mode::kList:
      return count <= 1 ? "" : ExpandFigures(Option(OptionId::kList).misuse);
    case Mode::kListSymbols:
      return count == 0 ? "" : ExpandFigures(Option(OptionId::kListSymbols).misuse);
    case Mode::kHelp:
    case Mode::kVersion:
      return "";
  }
  return "";
}

// The modifiers given against the chosen mode: each at most once, each only
// with a mode it goes with. A flag's own words say what it goes with.
std::string ModifierProblem(const Scanner& scanner, const OptionSpec* mode_option) {
  const Mode mode = mode_option == nullptr ? Mode::kConvert : mode_option->mode;
  for (const OptionSpec& spec : Options()) {
    if (spec.kind == OptionKind::kMode) continue;
    const int seen = scanner.Seen(spec.id);
    const bool goes = (spec.goes_with & ModeBit(mode)) != 0;
    if (seen == 0 || (seen == 1 && goes)) continue;
    if (spec.kind == OptionKind::kFlag) return ExpandFigures(spec.misuse);
    if (seen > 1) return std::string(spec.name) + " is given more than once";
    return std::string(spec.name) + " does not go with " + std::string(mode_option->name);
  }
  return "";
}

// A flag given with no operands at all asked for operands it did not get:
// its own words say which ("--exact goes with ...").
std::string BareFlagProblem(const Scanner& scanner) {
  for (const OptionSpec& spec : Options()) {
    if (spec.kind == OptionKind::kFlag && scanner.Seen(spec.id) > 0) {
      return ExpandFigures(spec.misuse);
    }
  }
  return "";
}

}  // namespace

ParseResult ParseArguments(std::span<const std::string_view> args, ParseSettings settings) {
  ParseResult result;
  if (args.empty()) {
    result.error = "no arguments";
    return result;
  }
  Scanner scanner(args, settings);
  if (!scanner.Scan(result)) return result;
  ParsedOptions& options = result.options;
  options.exact = scanner.Seen(OptionId::kExact) > 0;
  options.all = scanner.Seen(OptionId::kAll) > 0;
  if (scanner.Seen(OptionId::kHelp) > 0) {
    options.mode = Mode::kHelp;
    return result;
  }
  if (scanner.Seen(OptionId::kVersion) > 0) {
    options.mode = Mode::kVersion;
    return result;
  }
  if (scanner.ModeOptionsSeen() > 1) {
    result.error = ExpandFigures(scanner.FirstMode()->misuse);
    return result;
  }
  if (scanner.FirstMode() != nullptr) options.mode = scanner.FirstMode()->mode;
  result.error = ModifierProblem(scanner, scanner.FirstMode());
  if (result.error.empty() && options.mode == Mode::kConvert && options.operands.empty()) {
    result.error = BareFlagProblem(scanner);
  }
  if (result.error.empty()) result.error = OperandProblem(options.mode, options.operands.size());
  return result;
}

}  // namespace kanzaro::cli
