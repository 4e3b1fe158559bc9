// Value names, usage errors and synopsis forms, from the option rows.
#include "cli/options/option_texts.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/messages.h"
#include "cli/text_fields.h"

namespace kanzaro::cli {
namespace {

// The usage errors' sentences, in English and Japanese; {option} is the
// option's name.
struct Sentence {
  std::string_view english;
  std::string_view japanese;

  // The sentences are compile-time constants that hold both languages; the choice is made when the
  // text is asked for, so it follows the message language then in force.
  std::string_view Text() const { return InLanguage(english, japanese); }
};
constexpr Sentence kTakesNoArguments = {"{option} takes no arguments",
                                        "{option} は引数をとりません"};
constexpr Sentence kTakesAtMostOne = {"{option} takes at most a {operand}",
                                      "{option} がとるのは {operand} 一つまでです"};
constexpr Sentence kTakesOperands = {"{option} takes {operands}",
                                     "{option} には {operands} を与えます"};
constexpr Sentence kGoesWith = {"{option} goes with {forms}",
                                "{option} は {forms} とともに使います"};
constexpr Sentence kGoesWithSeparator = {" or with ", " か "};
// {values} ends in a space in Japanese where one goes before を (WordList).
constexpr Sentence kTakesValues = {"{option} takes {values}", "{option} には {values}を与えます"};
// The placeholders stay in this text through WordList and FillFields, until MisuseText passes the
// finished sentence to ExpandFigures.
constexpr Sentence kDigitCount = {"N ({min_digits} to {max_digits})",
                                  "N（{min_digits} から {max_digits}）"};

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (const std::string& part : parts) {
    // The test is on the text so far, not on the position, so empty parts at the start add no
    // separator.
    if (!joined.empty()) joined += separator;
    joined += part;
  }
  return joined;
}

// "a, b or c"; in Japanese "a、b、c のどれか" or "a か b ", to go before "を".
// No space goes beside a full-width bracket.
std::string WordList(const std::vector<std::string>& words) {
  std::string list;
  if (MessageLanguage() == Language::kJapanese) {
    if (words.size() > 2) return Joined(words, "、") + " のどれか";
    for (const std::string& word : words) {
      // The count of --digits ends in a full-width bracket, so "か" follows it directly; after "lf"
      // it gets a space on both sides.
      if (!list.empty()) list += list.ends_with("）") ? "か " : " か ";
      list += word;
    }
    return list + " ";
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Two words give "lf or crlf"; four give "plain, tsv, csv or json", with no comma before "or".
    if (i > 0) list += i + 1 == words.size() ? " or " : ", ";
    list += words[i];
  }
  return list;
}

std::vector<std::string> ValueWords(const OptionSpec& spec) {
  std::vector<std::string> words;
  if (spec.kind == OptionKind::kDigits) {
    words.emplace_back(kDigitCount.Text());
  }
  words.insert(words.end(), spec.choices.begin(), spec.choices.end());
  return words;
}

// `form`'s words, without the option `skipped` and, when `only_needed`,
// without the options it shows in brackets.
std::string FormText(const UsageForm& form, std::optional<OptionId> skipped, bool only_needed) {
  std::vector<OptionId> ids;
  std::string text;
  for (const FormOption& option : form.ShownOptions()) {
    // The id is recorded before any skip, since the operands depend on all the form's options.
    // With --all skipped, its form must still read "[CATEGORY] FROM VALUE..." and not take the
    // conversion's operands.
    ids.push_back(option.id);
    // When `skipped` is nullopt it equals no id, so each option is kept unless `only_needed` drops
    // it.
    if (option.id == skipped || (only_needed && option.optional)) continue;
    if (!text.empty()) text += form.alternatives ? " | " : " ";
    if (option.optional) text += '[';
    text += Option(option.id).name;
    if (!option.value.empty()) {
      text += ' ';
      text += option.value;
    }
    if (option.optional) text += ']';
  }
  const std::string operands = OperandsText(OperandsOf(OperandRow(ids)), form.given, form.left_out);
  if (!operands.empty()) {
    if (!text.empty()) text += ' ';
    text += operands;
  }
  return text;
}

// The forms of the synopsis `flag` stands in, each without it: "--exact
// goes with CATEGORY FROM TO [VALUE...] or with --batch".
std::vector<std::string> FormsWith(const OptionSpec& flag) {
  std::vector<std::string> forms;
  for (const UsageForm& form : UsageForms()) {
    const auto shown = form.ShownOptions();
    if (std::any_of(shown.begin(), shown.end(), [&flag](const FormOption& option) {
          // A flag shown in brackets does not count as standing in the form, because there it is
          // only a possible addition.
          return option.id == flag.id && !option.optional;
        })) {
      // For --header the form "--batch --header [--input-format csv]" shrinks to "--batch": the
      // flag itself is skipped and the bracketed option is dropped.
      forms.push_back(FormText(form, flag.id, true));
    }
  }
  return forms;
}

// There are three wordings: --batch takes no arguments, --list takes at most a CATEGORY, and
// --explain takes "[CATEGORY] FROM TO".
std::string ModeMisuse(const OptionSpec& spec) {
  if (spec.operands.empty()) return std::string(kTakesNoArguments.Text());
  if (spec.operands.size() == 1 && spec.operands.front().optional) {
    const TextField fields[] = {
        {"{operand}", std::string(OperandWord(spec.operands.front().kind))}};
    return FillFields(kTakesAtMostOne.Text(), fields);
  }
  const TextField fields[] = {{"{operands}", OperandsText(spec.operands)}};
  return FillFields(kTakesOperands.Text(), fields);
}

}  // namespace

bool TakesValue(const OptionSpec& spec) {
  return spec.kind == OptionKind::kChoice || spec.kind == OptionKind::kDigits;
}

std::string ValueName(const OptionSpec& spec) {
  if (!TakesValue(spec)) return "";
  std::vector<std::string> words(spec.choices.begin(), spec.choices.end());
  // N goes in front of the words, giving "N|auto" for --digits, the same order as in ValueWords.
  if (spec.kind == OptionKind::kDigits) words.insert(words.begin(), "N");
  return Joined(words, "|");
}

std::string LabelArgument(const OptionSpec& spec) {
  if (TakesValue(spec)) return ValueName(spec);
  // A flag gets no argument in its label even if it has operands: --all returns an empty text
  // here, and its help paragraph shows them through {operands}.
  return spec.kind == OptionKind::kMode ? OperandsText(spec.operands) : "";
}

std::string MisuseText(const OptionSpec& spec) {
  std::string text;
  switch (spec.kind) {
    case OptionKind::kMode:
      text = ModeMisuse(spec);
      break;
    case OptionKind::kFlag: {
      // --exact stands in two forms, so this gives "CATEGORY FROM TO [VALUE...] or with --batch".
      const TextField fields[] = {{"{forms}", Joined(FormsWith(spec), kGoesWithSeparator.Text())}};
      text = FillFields(kGoesWith.Text(), fields);
      break;
    }
    case OptionKind::kChoice:
    case OptionKind::kDigits: {
      const TextField fields[] = {{"{values}", WordList(ValueWords(spec))}};
      text = FillFields(kTakesValues.Text(), fields);
      break;
    }
  }
  const TextField name[] = {{"{option}", std::string(spec.name)}};
  // The figures are filled last because the count text inserted for --digits brings in
  // {min_digits} and {max_digits}; expanding them earlier would leave those placeholders in the
  // message.
  return ExpandFigures(FillFields(text, name));
}

std::string FormArguments(const UsageForm& form) { return FormText(form, std::nullopt, false); }

}  // namespace kanzaro::cli
