// The data blocks of the bash, zsh and fish completion scripts.
#include "cli/reference/shell_completions.h"

#include <algorithm>
#include <vector>

#include "cli/options/option_table.h"
#include "cli/options/option_texts.h"
#include "cli/text_fields.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {
namespace {

// A word in single quotes for bash and zsh: ' itself as '\''.
std::string PosixQuoted(std::string_view word) {
  std::string quoted = "'";
  for (const char c : word) {
    if (c == '\'') {
      // Inside single quotes bash and zsh know no escape, so the quote is closed, an escaped '
      // stands outside it and a new quote opens: a'b becomes 'a'\''b'.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// A word in single quotes for fish, where \ and ' take a backslash.
std::string FishQuoted(std::string_view word) {
  std::string quoted = "'";
  for (const char c : word) {
    // Fish reads these two escapes even within single quotes, so an unescaped backslash at the end
    // of a word would take the closing quote with it.
    if (c == '\'' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

std::string Quoted(Shell shell, std::string_view word) {
  return shell == Shell::kFish ? FishQuoted(word) : PosixQuoted(word);
}

// Quotes each word before joining, so that a spelling with a space or a bracket in it stays one
// word of the script's list. An empty list gives an empty text.
std::string Joined(Shell shell, const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) {
    // Even an empty word is quoted to two characters, so joined is empty only before the first
    // word and no separator is lost.
    if (!joined.empty()) joined += ' ';
    joined += Quoted(shell, word);
  }
  return joined;
}

// `spellings` with `spelling` added unless it is there already (an ASCII
// spelling is often the display text too).
void AddSpelling(std::vector<std::string>& spellings, std::string_view spelling) {
  // An empty spelling would turn into the word '', which is both a blank candidate and a pattern
  // matching an empty argument.
  if (spelling.empty()) return;
  if (std::find(spellings.begin(), spellings.end(), spelling) == spellings.end()) {
    spellings.emplace_back(spelling);
  }
}

std::vector<std::string> CategorySpellings(int index) {
  const UnitCategory& category = UnitCatalogue::Category(index);
  std::vector<std::string> spellings;
  AddSpelling(spellings, category.ascii);
  AddSpelling(spellings, category.name);
  return spellings;
}

// Duplicates are dropped within this one unit only. The order, ASCII then display text then
// aliases, is the order in which the words reach the scripts.
std::vector<std::string> UnitSpellings(const UnitName& unit) {
  std::vector<std::string> spellings;
  AddSpelling(spellings, unit.ascii);
  AddSpelling(spellings, unit.text);
  for (const std::string_view alias : unit.aliases) AddSpelling(spellings, alias);
  return spellings;
}

// Strings the units' spellings together in catalogue order without comparing units, so a spelling
// that two of them share would occur twice.
std::vector<std::string> UnitSpellings(int category) {
  std::vector<std::string> spellings;
  for (const UnitName& unit : UnitCatalogue::Category(category).units) {
    for (std::string& spelling : UnitSpellings(unit)) spellings.push_back(std::move(spelling));
  }
  return spellings;
}

std::vector<std::string> AllCategorySpellings() {
  std::vector<std::string> spellings;
  for (int c = 0; c < UnitCatalogue::kCategoryCount; ++c) {
    for (std::string& spelling : CategorySpellings(c)) spellings.push_back(std::move(spelling));
  }
  return spellings;
}

// A unit spelling found in several categories occurs once for each of them. CategoryFunction
// settles which category such a word stands for.
std::vector<std::string> AllUnitSpellings() {
  std::vector<std::string> spellings;
  for (int c = 0; c < UnitCatalogue::kCategoryCount; ++c) {
    for (std::string& spelling : UnitSpellings(c)) spellings.push_back(std::move(spelling));
  }
  return spellings;
}

// "--help" and "-h".
std::vector<std::string> OptionForms(const OptionSpec& spec) {
  std::vector<std::string> forms = {std::string(spec.name)};
  if (spec.short_name != '\0') forms.push_back(std::string("-") + spec.short_name);
  return forms;
}

// The listed choices come first, then for a digits option each number from kMinDigits to
// kMaxDigits, both ends included. An option with neither gives an empty list.
std::vector<std::string> ValueWords(const OptionSpec& spec) {
  std::vector<std::string> words(spec.choices.begin(), spec.choices.end());
  if (spec.kind == OptionKind::kDigits) {
    for (int n = kMinDigits; n <= kMaxDigits; ++n) words.push_back(std::to_string(n));
  }
  return words;
}

// Modes whose operands are no names: nothing to complete after them.
bool TakesNoNames(const OptionSpec& spec) {
  return spec.kind == OptionKind::kMode && spec.operands.empty();
}
// --list [CATEGORY]: a category only.
bool TakesCategoryOnly(const OptionSpec& spec) {
  // The size test has to come before front(), which must not be called on an empty list.
  return spec.kind == OptionKind::kMode && spec.operands.size() == 1 &&
         spec.operands.front().kind == OperandKind::kCategory;
}

// The options whose operands a run takes: the modes, and --all.
bool OwnsOperands(const OptionSpec& spec) {
  return spec.kind == OptionKind::kMode || !spec.operands.empty();
}

// How many of a run's operands are names (CATEGORY FROM TO), CATEGORY given.
std::size_t NameCount(OperandList operands) {
  // CATEGORY, FROM, TO and one value count as 3. The cast is there because count_if returns a
  // signed difference.
  return static_cast<std::size_t>(
      std::count_if(operands.begin(), operands.end(),
                    [](const Operand& o) { return o.kind != OperandKind::kValue; }));
}

// A function from each option that owns operands to its NameCount, the
// conversion's for any other word: into REPLY (bash, zsh) or printed (fish).
std::string NameCountFunction(Shell shell, std::string_view name) {
  const bool fish = shell == Shell::kFish;
  std::string text = fish ? "function " + std::string(name) + "\n  switch $argv[1]\n"
                          : std::string(name) + "() {\n  case $1 in\n";
  const auto add = [&](const std::string& patterns, std::size_t count) {
    text += fish ? "    case " + patterns + "\n      echo " + std::to_string(count) + "\n"
                 : "    " + patterns + ") REPLY=" + std::to_string(count) + " ;;\n";
  };
  for (const OptionSpec& spec : Options()) {
    // An option skipped here has no branch of its own and falls to the last one, which gives the
    // conversion's count. A mode without operands is not skipped: it gets a branch with 0.
    if (!OwnsOperands(spec)) continue;
    std::string patterns;
    for (const std::string& form : OptionForms(spec)) {
      // Fish separates the patterns of one case by spaces, bash and zsh by a bar.
      if (!patterns.empty()) patterns += fish ? " " : "|";
      patterns += Quoted(shell, form);
    }
    add(patterns, NameCount(spec.operands));
  }
  // The catch-all has to be the last branch, since the first one that matches wins. Fish needs it
  // quoted, or the star would be expanded to file names before the switch sees it.
  add(fish ? "'*'" : "*", NameCount(ConversionOperands()));
  text += fish ? "  end\nend\n" : "  esac\n}\n";
  return text;
}

// Collects the spellings of the options that keep accepts, in table order, with an option's short
// form right after its long one.
std::vector<std::string> OptionsWhere(bool (*keep)(const OptionSpec&)) {
  std::vector<std::string> forms;
  for (const OptionSpec& spec : Options()) {
    if (!keep(spec)) continue;
    for (std::string& form : OptionForms(spec)) forms.push_back(std::move(form));
  }
  return forms;
}

bool AnyOption(const OptionSpec&) { return true; }

// The first sentence of an option's help, for the shells that show one.
std::string Description(const OptionSpec& spec) {
  const std::string help = HelpParagraph(spec);
  const std::size_t end = help.find(". ");
  // The cut keeps the full stop, so both cases end alike and the next line drops it: "Prints x.
  // Then y." and "Prints x." both give "Prints x".
  std::string first = end == std::string::npos ? help : help.substr(0, end + 1);
  if (first.ends_with('.')) first.pop_back();
  return first;
}

// A case statement (bash, zsh) or switch (fish) from each name to the number
// of its category, for the function `name`.
std::string CategoryFunction(Shell shell, std::string_view name,
                             std::vector<std::string> (*spellings)(int), bool with_index) {
  std::string text;
  const bool fish = shell == Shell::kFish;
  text += fish ? "function " + std::string(name) + "\n  switch $argv[1]\n"
               : std::string(name) + "() {\n  case $1 in\n";
  // Branches are written in category order and the shells take the first match, so a spelling
  // shared by categories 2 and 5 answers 2.
  for (int c = 0; c < UnitCatalogue::kCategoryCount; ++c) {
    std::vector<std::string> names = spellings(c);
    // Lets the index stand for the category, so the word 3 answers 3. It is left out for units,
    // where the same number names a different unit in each category.
    if (with_index) names.push_back(std::to_string(c));
    if (fish) {
      text += "    case " + Joined(shell, names) + "\n      echo " + std::to_string(c) + "\n";
    } else {
      std::string patterns;
      for (const std::string& n : names) {
        if (!patterns.empty()) patterns += '|';
        patterns += PosixQuoted(n);
      }
      // The result goes into a variable, so the caller can read it without a command substitution.
      text += "    " + patterns + ") REPLY=" + std::to_string(c) + " ;;\n";
    }
  }
  // Status 1 tells an unknown name from category 0. In bash and zsh REPLY then keeps its earlier
  // value, so the status has to be tested first.
  text += fish ? "    case '*'\n      return 1\n  end\nend\n" : "    *) return 1 ;;\n  esac\n}\n";
  return text;
}

// These two give CategoryFunction a plain function of the category index; UnitSpellings itself is
// overloaded for a unit and for an index.
std::vector<std::string> CategorySpellingsOf(int c) { return CategorySpellings(c); }
std::vector<std::string> UnitSpellingsOf(int c) { return UnitSpellings(c); }

// Bash and zsh share this block, since both read name=(...) as an array and both know this form of
// function and case.
std::string PosixData(Shell shell) {
  const std::string prefix = "_kanzaro_convert_";
  std::string data;
  data += prefix + "options=(" + Joined(shell, OptionsWhere(AnyOption)) + ")\n";
  data += prefix + "no_names=(" + Joined(shell, OptionsWhere(TakesNoNames)) + ")\n";
  data += prefix + "category_only=(" + Joined(shell, OptionsWhere(TakesCategoryOnly)) + ")\n";
  data += prefix + "own_operands=(" + Joined(shell, OptionsWhere(OwnsOperands)) + ")\n";
  data += prefix + "categories=(" + Joined(shell, AllCategorySpellings()) + ")\n";
  data += prefix + "all_units=(" + Joined(shell, AllUnitSpellings()) + ")\n";
  // One array for each category, units_0, units_1 and so on, numbered like the answers of the
  // category functions below.
  for (int c = 0; c < UnitCatalogue::kCategoryCount; ++c) {
    data += prefix + "units_" + std::to_string(c) + "=(" + Joined(shell, UnitSpellings(c)) + ")\n";
  }
  // The values an option takes, into the array _kanzaro_convert_values.
  data += "\n" + prefix + "option_values() {\n  case $1 in\n";
  for (const OptionSpec& spec : Options()) {
    // An option that takes a value but has no words to offer still gets a branch, which empties
    // the array and succeeds. Words without a branch return 1 and leave the array as it was.
    if (!TakesValue(spec)) continue;
    data += "    " + PosixQuoted(spec.name) + ") " + prefix + "values=(" +
            Joined(shell, ValueWords(spec)) + ") ;;\n";
  }
  data += "    *) return 1 ;;\n  esac\n}\n\n";
  data += NameCountFunction(shell, prefix + "name_count") + "\n";
  data += CategoryFunction(shell, prefix + "category_named", CategorySpellingsOf, true) + "\n";
  data += CategoryFunction(shell, prefix + "category_with_unit", UnitSpellingsOf, false);
  return data;
}

// Writes one complete command for each option, then functions in place of the arrays of PosixData:
// they print their words or answer by exit status.
std::string FishData() {
  const Shell shell = Shell::kFish;
  const std::string prefix = "__kanzaro_convert_";
  std::string data;
  for (const OptionSpec& spec : Options()) {
    // Fish wants the long name without its dashes, so spec.name has to begin with "--"; the first
    // two characters are dropped unseen.
    data += "complete -c kanzaro-convert -l " + std::string(spec.name.substr(2));
    if (spec.short_name != '\0') data += " -s " + std::string(1, spec.short_name);
    // The words are quoted twice: Joined quotes each one, and FishQuoted makes the whole list the
    // single argument of -a, which fish splits again when it completes. The words a and b become
    // '\'a\' \'b\''. With -x the value is required and file names are not offered.
    if (TakesValue(spec)) data += " -x -a " + FishQuoted(Joined(shell, ValueWords(spec)));
    data += " -d " + FishQuoted(Description(spec)) + "\n";
  }
  const auto list_function = [&](const std::string& name, const std::vector<std::string>& words) {
    // printf repeats its format for each argument, so each word gets a line of its own. Fish
    // splits command output at newlines, which keeps a spelling with spaces in one piece.
    return "function " + prefix + name + "\n  printf '%s\\n' " + Joined(shell, words) + "\nend\n";
  };
  data += '\n';
  data += list_function("categories", AllCategorySpellings());
  data += list_function("all_units", AllUnitSpellings());
  data += "function " + prefix + "units\n  switch $argv[1]\n";
  for (int c = 0; c < UnitCatalogue::kCategoryCount; ++c) {
    data += "    case " + std::to_string(c) + "\n      printf '%s\\n' " +
            Joined(shell, UnitSpellings(c)) + "\n";
  }
  data += "  end\nend\n";
  const auto option_set = [&](const std::string& name, const std::vector<std::string>& forms) {
    // Without the "--", contains would read an argument such as -h as an option of its own instead
    // of the word to look for. Its exit status is the function's answer.
    return "function " + prefix + name + "\n  contains -- $argv[1] " + Joined(shell, forms) +
           "\nend\n";
  };
  std::vector<std::string> with_value;
  for (const OptionSpec& spec : Options()) {
    if (TakesValue(spec)) with_value.emplace_back(spec.name);
  }
  data += option_set("takes_value", with_value);
  data += option_set("takes_no_names", OptionsWhere(TakesNoNames));
  data += option_set("takes_category_only", OptionsWhere(TakesCategoryOnly));
  data += option_set("owns_operands", OptionsWhere(OwnsOperands));
  data += NameCountFunction(shell, prefix + "name_count");
  data += CategoryFunction(shell, prefix + "category_named", CategorySpellingsOf, true);
  data += CategoryFunction(shell, prefix + "category_with_unit", UnitSpellingsOf, false);
  return data;
}

}  // namespace

std::string FillCompletionScript(Shell shell, std::string_view script) {
  // FillFields does not search an inserted value again, so a text like @DATA@ within the data
  // would stay as it is.
  const TextField fields[] = {{"@DATA@", shell == Shell::kFish ? FishData() : PosixData(shell)}};
  return FillFields(script, fields);
}

}  // namespace kanzaro::cli
