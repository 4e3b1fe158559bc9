// Roff for the manual pages, from the option table and the catalogue.
#include "cli/reference/manual_pages.h"

#include <vector>

#include "cli/input/line_reader.h"
#include "cli/messages.h"
#include "cli/names/unit_messages.h"
#include "cli/options/option_table.h"
#include "cli/options/option_texts.h"
#include "cli/text_fields.h"
#include "engine/catalogue.h"
#include "kanzaro/app_info.h"
#include "text/utf8.h"

namespace kanzaro::cli {
namespace {

// The words are views into `text`, which must outlive them; Synopsis keeps its string in a local
// for this. A space at the front is dropped without adding a word, so "a  b" gives two words, not
// three.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    if (space != 0) words.push_back(text.substr(0, space));
    text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
  }
  return words;
}

// One macro line per word: options bold, "|" roman, "[X...]" with roman
// brackets, every other word (CATEGORY, VALUE...) italic.
std::string SynopsisWord(std::string_view word) {
  if (word.starts_with("-")) return ".B " + RoffText(word) + "\n";
  if (word == "|") return "|\n";
  // .RI alternates roman and italic between its arguments, so [X] becomes ".RI [ X ]". An option
  // in brackets comes here too, as its first character is not a dash.
  if (word.starts_with("[") && word.ends_with("]")) {
    return ".RI [ " + RoffText(word.substr(1, word.size() - 2)) + " ]\n";
  }
  return ".I " + RoffText(word) + "\n";
}

std::string Synopsis() {
  std::string roff;
  bool first = true;
  for (const UsageForm& form : UsageForms()) {
    if (!first) roff += ".br\n";
    first = false;
    roff += ".B kanzaro\\-convert\n";
    const std::string arguments = FormArguments(form);
    for (const std::string_view word : Words(arguments)) roff += SynopsisWord(word);
  }
  // Needs at least one usage form: pop_back on an empty string is undefined.
  roff.pop_back();  // the template's line end follows
  return roff;
}

// After .TP, roff takes the next line as the label and what follows as the indented paragraph, so
// each option must give exactly one label line before its help text.
std::string OptionsSection() {
  std::string roff;
  for (const OptionSpec& spec : Options()) {
    roff += ".TP\n";
    std::string label = RoffText(spec.name);
    if (spec.short_name != '\0') {
      // The quoted comma is a macro argument of its own, which keeps the alternating fonts in
      // step: with .BR, \-x ", " \-\-name sets both names bold and the comma roman. With .BI the
      // option's argument then comes fourth and is italic.
      label = "\\-" + std::string(1, spec.short_name) + " \", \" " + label;
    }
    const std::string argument = LabelArgument(spec);
    if (argument.empty()) {
      roff += (spec.short_name != '\0' ? ".BR " : ".B ") + label + "\n";
    } else {
      roff += ".BI " + label + " \" " + RoffText(argument) + "\"\n";
    }
    roff += RoffText(HelpParagraph(spec)) + "\n";
  }
  roff.pop_back();  // the template's line end follows
  return roff;
}

std::string CategoryNames() {
  std::string names;
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    if (!names.empty()) names += ", ";
    names += RoffText(category.ascii);
    names += " (";
    names += category.name;
    names += ")";
  }
  return names;
}

}  // namespace

// A dot or apostrophe at the start of a line would be read as a request, so the zero-width \& goes
// before it: ".5" becomes "\&.5". Apply it once to raw text only; a second pass would turn \- into
// \e\-.
std::string RoffText(std::string_view text) {
  std::string roff;
  bool line_start = true;
  for (const char c : text) {
    if (line_start && (c == '.' || c == '\'')) roff += "\\&";
    if (c == '-') {
      roff += "\\-";
    } else if (c == '\\') {
      roff += "\\e";
    } else {
      roff += c;
    }
    line_start = c == '\n';
  }
  return roff;
}

// Works on the finished page, adding \:, a break point of no width, after each wide character,
// since Japanese has no spaces to break at.
std::string WithJapaneseBreaks(std::string_view page) {
  std::string roff;
  // Enough for the whole result: a wide character has at least three bytes in UTF-8 and its break
  // adds two.
  roff.reserve(page.size() * 2);
  bool line_start = true;
  bool comment = false;
  for (std::size_t at = 0; at < page.size();) {
    // Decided at the start of a line and kept to its end, so comment lines are copied without
    // breaks.
    if (line_start) comment = page.substr(at).starts_with(".\\\"");
    const auto [code_point, length] = text::DecodeUtf8(page, at);
    // A byte that does not decode has length 0; it is copied alone, so the loop always moves on.
    const std::size_t size = length == 0 ? 1 : length;
    roff.append(page.substr(at, size));
    line_start = page[at] == '\n';
    at += size;
    // Wide characters only: ASCII words keep breaking at their spaces.
    const bool wide = code_point >= 0x2E80 && !(code_point >= 0xFF61 && code_point <= 0xFF9F);
    if (wide && !comment && at < page.size() && page[at] != '\n') roff += "\\:";
  }
  return roff;
}

// The synopsis and options are finished roff that begins with a macro, so their placeholders must
// start a line in the template. The unit name rules are raw text and are escaped here, in the
// language set before the call.
std::string FillManualPage(std::string_view page) {
  const TextField fields[] = {
      {"@SYNOPSIS@", Synopsis()},
      {"@OPTIONS@", OptionsSection()},
      {"@CATEGORIES@", CategoryNames()},
      {"@CATEGORY_COUNT@", std::to_string(UnitCatalogue::kCategoryCount)},
      {"@FACTOR_CATEGORY_COUNT@", std::to_string(kFactorCategoryCount)},
      {"@PAIR_COUNT@", std::to_string(UnitCatalogue::kFactorPairCount)},
      {"@LINE_BYTES@", std::to_string(LineReader::kMaxLineBytes)},
      {"@PROJECT_VERSION@", std::string(kVersionText)},
      {"@UNIT_NAME_RULES@", RoffText(InLanguage(kUnitNameRulesText, kUnitNameRulesTextJa))},
  };
  return FillFields(page, fields);
}

}  // namespace kanzaro::cli
