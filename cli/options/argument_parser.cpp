// The scan over kanzaro-convert's arguments, then the checks of what they combine.
#include "cli/options/argument_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <vector>

#include "cli/encoding/printable_text.h"
#include "cli/messages.h"
#include "cli/options/option_table.h"
#include "cli/options/option_texts.h"
#include "text/ascii.h"

namespace kanzaro::cli {
namespace {

// "-x" with one letter; "-e" and "-E" excluded, since "-e5" style VALUEs
// begin with them and no short option needs them.
bool LooksLikeShortOption(std::string_view arg) {
  return arg.size() == 2 && arg[0] == '-' && (text::IsAsciiLetter(arg[1]) || arg[1] == '?') &&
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

// Stores the value of a kChoice or kDigits option by its row; false when it
// is none of the words or counts the option takes.
bool StoreValue(const OptionSpec& spec, std::string_view value, ParsedOptions& options) {
  const auto word = std::find(spec.choices.begin(), spec.choices.end(), value);
  if (word != spec.choices.end()) {
    spec.store(options, static_cast<std::size_t>(word - spec.choices.begin()));
    return true;
  }
  if (spec.kind != OptionKind::kDigits) return false;
  const std::optional<int> count = DigitsCount(value);
  if (count) options.digits = {DigitsChoice::Kind::kCount, *count};
  return count.has_value();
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
    const TextField fields[] = {{"{option}", PrintableText(arg)}};
    result.error = Message(MessageId::kUnknownOption, fields);
    return false;
  }

  bool Misuse(const OptionSpec& spec, ParseResult& result) const {
    result.error = MisuseText(spec);
    return false;
  }

  bool TakeLongOption(std::string_view arg, ParseResult& result) {
    const std::size_t equals = arg.find('=');
    const OptionSpec* spec = FindOption(arg.substr(0, equals));
    if (spec == nullptr) return Unknown(arg, result);
    Count(*spec);
    if (!TakesValue(*spec)) return equals == std::string_view::npos || Misuse(*spec, result);
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (next_ < args_.size()) {
      value = args_[next_++];
    } else {
      return Misuse(*spec, result);
    }
    if (StoreValue(*spec, value, result.options)) return true;
    const TextField fields[] = {{"{misuse}", MisuseText(*spec)}, {"{value}", PrintableText(value)}};
    result.error = Message(MessageId::kNotOneOfTheValues, fields);
    return false;
  }

  std::span<const std::string_view> args_;
  ParseSettings settings_;
  std::size_t next_ = 0;
  std::array<int, kOptionCount> seen_{};
  int mode_options_ = 0;
  const OptionSpec* first_mode_ = nullptr;
};

// The operands against the row that takes them (OperandRow): too few or too
// many is that row's usage error, or for a plain conversion that names are needed.
std::string OperandProblem(const Scanner& scanner, std::size_t count) {
  std::vector<OptionId> given;
  for (const OptionSpec& spec : Options()) {
    if (scanner.Seen(spec.id) > 0) given.push_back(spec.id);
  }
  const OptionSpec* row = OperandRow(given);
  if (CountFits(OperandsOf(row), count)) return "";
  return row == nullptr ? std::string(Message(MessageId::kNamesNeeded)) : MisuseText(*row);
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
    if (spec.kind == OptionKind::kFlag) return MisuseText(spec);
    const TextField fields[] = {
        {"{option}", std::string(spec.name)},
        {"{mode}", mode_option == nullptr ? "" : std::string(mode_option->name)}};
    if (seen > 1) return Message(MessageId::kGivenTwice, fields);
    return Message(MessageId::kDoesNotGoWith, fields);
  }
  return "";
}

// A flag given with no operands at all asked for operands it did not get:
// its own words say which ("--exact goes with ...").
std::string BareFlagProblem(const Scanner& scanner) {
  for (const OptionSpec& spec : Options()) {
    if (spec.kind == OptionKind::kFlag && scanner.Seen(spec.id) > 0) {
      return MisuseText(spec);
    }
  }
  return "";
}

}  // namespace

ParseResult ParseArguments(std::span<const std::string_view> args, ParseSettings settings) {
  ParseResult result;
  if (args.empty()) {
    result.error = Message(MessageId::kNoArguments);
    return result;
  }
  Scanner scanner(args, settings);
  if (!scanner.Scan(result)) return result;
  ParsedOptions& options = result.options;
  for (const OptionSpec& spec : Options()) {
    if (spec.kind == OptionKind::kFlag && scanner.Seen(spec.id) > 0) spec.store(options, 0);
  }
  if (scanner.Seen(OptionId::kHelp) > 0) {
    options.mode = Mode::kHelp;
    return result;
  }
  if (scanner.Seen(OptionId::kVersion) > 0) {
    options.mode = Mode::kVersion;
    return result;
  }
  if (scanner.ModeOptionsSeen() > 1) {
    result.error = MisuseText(*scanner.FirstMode());
    return result;
  }
  if (scanner.FirstMode() != nullptr) options.mode = scanner.FirstMode()->mode;
  result.error = ModifierProblem(scanner, scanner.FirstMode());
  if (result.error.empty() && options.mode == Mode::kConvert && options.operands.empty()) {
    result.error = BareFlagProblem(scanner);
  }
  if (result.error.empty()) result.error = OperandProblem(scanner, options.operands.size());
  return result;
}

}  // namespace kanzaro::cli
