// The help as a user reads it against the parser: every argument list a
// synopsis line or an option's label describes is accepted, and one operand
// fewer than the least of them, or one more than the most, is not.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/messages.h"
#include "cli/options/argument_parser.h"
#include "cli/options/option_table.h"
#include "cli/options/usage.h"

namespace kanzaro::cli {
namespace {

using Words = std::vector<std::string>;

Words Split(std::string_view text) {
  Words words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// An operand as the help names it, given as a word the parser takes as one.
std::string Sample(std::string word) {
  if (word.ends_with("...")) word.resize(word.size() - 3);
  const std::map<std::string, std::string> samples = {
      {"CATEGORY", "length"}, {"FROM", "km"}, {"TO", "mile"}, {"VALUE", "1"}};
  const auto sample = samples.find(word);
  EXPECT_NE(sample, samples.end()) << "no operand the help explains: " << word;
  return sample == samples.end() ? word : sample->second;
}

// One argument list a line describes, with its operands apart.
struct ArgumentList {
  Words options;
  Words operands;
  bool open_ended = false;  // the last operand may repeat
};

// Every argument list `words` describes: each "[...]" group with and
// without, "VALUE..." once.
std::vector<ArgumentList> Expand(const Words& words) {
  std::vector<ArgumentList> lists = {{}};
  for (std::size_t i = 0; i < words.size(); ++i) {
    Words group = {words[i]};
    const bool optional = words[i].starts_with("[");
    if (optional) {
      while (!group.back().ends_with("]") && i + 1 < words.size()) group.push_back(words[++i]);
      group.front().erase(0, 1);
      group.back().pop_back();
    }
    std::vector<ArgumentList> next;
    for (const ArgumentList& list : lists) {
      if (optional) next.push_back(list);
      ArgumentList with = list;
      for (const std::string& word : group) {
        if (word.starts_with("-")) {
          with.options.push_back(word);
        } else if (!with.options.empty() && with.options.back() == "--input-format") {
          with.options.push_back(word);  // an option's value, not an operand
        } else {
          with.operands.push_back(Sample(word));
          with.open_ended = word.ends_with("...");
        }
      }
      next.push_back(with);
    }
    lists = next;
  }
  return lists;
}

std::string Shown(const ArgumentList& list) {
  std::string text;
  for (const Words* words : {&list.options, &list.operands}) {
    for (const std::string& word : *words) text += word + " ";
  }
  return text;
}

std::string ParseError(const ArgumentList& list) {
  Words all = list.options;
  all.insert(all.end(), list.operands.begin(), list.operands.end());
  const std::vector<std::string_view> args(all.begin(), all.end());
  return ParseArguments(args, {.windows_help_forms = false}).error;
}

// The lists of one kind of run (the same operands taken): each accepted,
// and the operand counts just outside theirs refused.
void CheckRun(const std::string& run, const std::vector<ArgumentList>& lists) {
  for (const ArgumentList& list : lists) EXPECT_EQ(ParseError(list), "") << Shown(list);
  const auto by_count = [](const ArgumentList& a, const ArgumentList& b) {
    return a.operands.size() < b.operands.size();
  };
  ArgumentList fewest = *std::min_element(lists.begin(), lists.end(), by_count);
  if (!fewest.operands.empty()) {
    fewest.operands.pop_back();
    EXPECT_NE(ParseError(fewest), "") << run << ": one operand too few: " << Shown(fewest);
  }
  const bool open_ended = std::any_of(lists.begin(), lists.end(),
                                      [](const ArgumentList& list) { return list.open_ended; });
  if (!open_ended) {
    ArgumentList most = *std::max_element(lists.begin(), lists.end(), by_count);
    most.operands.push_back("1");
    EXPECT_NE(ParseError(most), "") << run << ": one operand too many: " << Shown(most);
  }
}

// The kind of run a list asks for: its mode option, else a flag that brings
// operands of its own, else a plain conversion. Flags such as --exact take
// the operands of the run they go with.
std::string RunOf(const ArgumentList& list) {
  std::vector<OptionId> given;
  for (const std::string& word : list.options) {
    if (const OptionSpec* spec = FindOption(word)) given.push_back(spec->id);
  }
  const OptionSpec* row = OperandRow(given);
  return row == nullptr ? "a conversion" : std::string(row->name);
}

TEST(Synopsis, DescribesWhatTheParserAccepts) {
  SetMessageLanguage(Language::kEnglish);
  std::map<std::string, std::vector<ArgumentList>> runs;
  std::istringstream synopsis{std::string(UsageText())};
  for (std::string line; std::getline(synopsis, line);) {
    const std::size_t program = line.find("kanzaro-convert ");
    ASSERT_NE(program, std::string::npos) << line;
    std::string forms = line.substr(program + std::string_view("kanzaro-convert ").size());
    if (const std::size_t note = forms.find("  ("); note != std::string::npos) forms.resize(note);
    // "a | b": each alternative alone.
    Words alternative;
    const Words words = Split(forms + " |");
    for (const std::string& word : words) {
      if (word != "|") {
        alternative.push_back(word);
        continue;
      }
      for (const ArgumentList& list : Expand(alternative)) {
        for (const std::string& option : list.options) {
          if (option.starts_with("-")) {
            EXPECT_NE(FindOption(option), nullptr) << option;
          }
        }
        runs[RunOf(list)].push_back(list);
      }
      alternative.clear();
    }
  }
  // Every kind of run has a line: a conversion, each mode, each flag with operands.
  const auto own_runs =
      std::count_if(Options().begin(), Options().end(), [](const OptionSpec& spec) {
        return spec.kind == OptionKind::kMode || !spec.operands.empty();
      });
  EXPECT_EQ(runs.size(), static_cast<std::size_t>(own_runs) + 1);
  for (const auto& [run, lists] : runs) {
    // --help and --version win over operands given with them.
    if (run == "--help" || run == "--version") continue;
    CheckRun(run, lists);
  }
}

TEST(Synopsis, ModeLabelsOfTheHelpDescribeWhatTheParserAccepts) {
  SetMessageLanguage(Language::kEnglish);
  const std::string help(HelpText());
  for (const OptionSpec& spec : Options()) {
    if (spec.kind != OptionKind::kMode || spec.mode == Mode::kHelp || spec.mode == Mode::kVersion) {
      continue;
    }
    const std::string start = "\n  " + std::string(spec.name);
    std::size_t at = help.find(start);
    while (at != std::string::npos && help[at + start.size()] == '-') {  // --list-symbols
      at = help.find(start, at + 1);
    }
    ASSERT_NE(at, std::string::npos) << spec.name;
    // "  --list [CATEGORY]  Print...": the label ends where two spaces or the line do.
    const std::size_t label_start = at + start.size() - spec.name.size();
    std::string label = help.substr(label_start, help.find('\n', label_start) - label_start);
    if (const std::size_t paragraph = label.find("  "); paragraph != std::string::npos) {
      label.resize(paragraph);
    }
    CheckRun(std::string(spec.name), Expand(Split(label)));
  }
}

}  // namespace
}  // namespace kanzaro::cli
