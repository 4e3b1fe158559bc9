// Help, usage and version texts of kanzaro-convert; the synopsis and the
// options come from the option table.
#include "cli/usage.h"

#include <string>

#include "cli/argument_parser.h"
#include "cli/option_table.h"
#include "cli/platform_help.h"
#include "kanzaro/app_info.h"

namespace kanzaro::cli {
namespace {

// Builds the usage, help and version texts and hands them out as views. Each text is assembled on
// the first call into a function-local static, which is initialised once even when threads race
// for it and keeps the views valid until the program ends. HelpText joins fixed prose with the
// synopsis and the options section, whose lines come from UsageForms and Options. The layout
// helpers append to one growing string and measure columns in bytes from the offset where the
// current line starts.
constexpr std::size_t kHelpWidth = 79;
// Option help starts here, which leaves 79 - 28 = 51 columns for its words.
constexpr std::size_t kOptionColumn = 28;
constexpr std::size_t kNoteColumn = 44;

constexpr std::string_view kProgram = "kanzaro-convert";

constexpr std::string_view kIntroduction =
    "kanzaro-convert converts engineering quantities from one unit to another.\n";

// The lines are broken by hand, since this text does not go through AppendWrapped. The names in
// braces are for ExpandFigures to fill. {unit_name_rules} has no newline after it, so its value
// has to bring its own line ends, or the --list sentence would start in the middle of a line.
constexpr std::string_view kDescription =
    "CATEGORY, FROM and TO may each be given as the 0-based index, as the display\n"
    "text (長さ, ﾟC, 秒(s), kgf･m), as the ASCII spelling (length, degC, s, kgf.m)\n"
    "or as an alias (psi, gal, hr, °C, ℃, kgf·m, Nm). Full-width and half-width\n"
    "forms (ｋｍ, ﾓｰﾒﾝﾄ･ﾄﾙｸ), any middle dot and superscripts (m²) match as well.\n"
    "CATEGORY may be left out when FROM names a unit of one category\n"
    "(kanzaro-convert psi kPa 1); an index always needs it. An unknown name is\n"
    "reported with the nearest names.\n"
    "{unit_name_rules}"
    "--list [CATEGORY] prints the categories and units with their indices, ASCII\n"
    "spellings, display texts and aliases.\n"
    "\n"
    "VALUE is a decimal number: an optional sign, digits with at most one \".\" and\n"
    "an optional exponent (12, -0.5, .5, 5., 1e3, 2.5E-4). Results have at most 15\n"
    "significant digits (--digits chooses others), \".\" as the decimal separator\n"
    "and the exponent form for very large or small magnitudes (1.01972E-07). A\n"
    "temperature converted to its own unit is the VALUE text as given (+1.50 stays\n"
    "+1.50), once it reads as a number. Names echoed in error lines show control\n"
    "characters, invisible and direction-changing format characters and bytes that\n"
    "are not UTF-8 as \\xNN.\n"
    "\n"
    "Options may stand anywhere before \"--\", which ends them; a VALUE such as -5\n"
    "or -.5 is never taken for one.\n"
    "\n"
    "With VALUE arguments, one line is printed on standard output for each VALUE,\n"
    "in order: its result, or a line beginning \"error:\" when it does not convert.\n"
    "\n"
    "Without VALUE, and with --batch, standard input is read line by line and\n"
    "exactly one line is written to standard output for each input line: the\n"
    "result, or a line beginning \"error:\" that names the failure (a text that is\n"
    "not a number, an overflow, an unknown category or unit, a wrong number of\n"
    "fields). A bad line never stops the run. A trailing carriage return is\n"
    "ignored, so CRLF files from spreadsheets work; lines are limited to {line_bytes} bytes.\n"
    "An unknown name in the arguments is reported once, before any input is read.\n"
    "Values typed at a terminal end with Ctrl+D (Ctrl+Z then Enter on Windows).\n"
    "\n"
    "Factors: every category but temperature converts by one multiplication with\n"
    "a factor from a table, used exactly as listed, as the window uses it. The\n"
    "listed factors are rounded, some to four or five digits, so a result may be\n"
    "good to fewer digits than it shows; --exact, --explain and --audit show and\n"
    "use the exact ratio of the two units' definitions. Temperature is converted\n"
    "by its formulas either way.\n";

// Ends with an empty line because HelpText puts the platform's help directly after it.
constexpr std::string_view kEpilogue =
    "Exit status:\n"
    "  0  everything converted\n"
    "  1  at least one conversion failed (or the output could not be written)\n"
    "  2  usage error\n"
    "\n";

// Pads the current line to `column`, with two spaces as the least gap. With column 28, 20 bytes
// used get 8 spaces, while 27 used get 2 and end past the column. The subtraction is reached only
// when it cannot wrap below zero.
void PadTo(std::string& text, std::size_t line_start, std::size_t column) {
  const std::size_t used = text.size() - line_start;
  text.append(used + 2 <= column ? column - used : 2, ' ');
}

std::string Synopsis() {
  std::string text;
  bool first = true;
  for (const UsageForm& form : UsageForms()) {
    const std::size_t line_start = text.size();
    // Both texts are seven characters long, so the program names stand under each other.
    text += first ? "usage: " : "       ";
    first = false;
    text += kProgram;
    text += ' ';
    text += form.arguments;
    if (!form.note.empty()) {
      PadTo(text, line_start, kNoteColumn);
      text += '(';
      text += form.note;
      text += ')';
    }
    text += '\n';
  }
  return text;
}

// "-h, --help", "--digits N|auto", "--explain CATEGORY FROM TO".
std::string OptionLabel(const OptionSpec& spec) {
  std::string label;
  if (spec.short_name != '\0') {
    label += '-';
    label += spec.short_name;
    label += ", ";
  }
  label += spec.name;
  // The extra help forms are shown only where kAcceptWindowsHelpForms is set, and only for the
  // help option.
  if (spec.id == OptionId::kHelp && kAcceptWindowsHelpForms) {
    for (const std::string_view form : kWindowsHelpForms) {
      label += ", ";
      label += form;
    }
  }
  if (!spec.value_name.empty()) {
    label += ' ';
    label += spec.value_name;
  }
  if (!spec.operands.empty()) {
    label += ' ';
    label += spec.operands;
  }
  return label;
}

// `paragraph` filled into lines from `column` to kHelpWidth, the first line
// continuing what `text` already holds on its last line.
void AppendWrapped(std::string& text, std::size_t line_start, std::size_t column,
                   std::string_view paragraph) {
  // True until this call has put a word on the current line. It prevents a space before the first
  // word and a break in front of it, so a word longer than the line runs over the width instead of
  // leaving an empty line.
  bool line_empty = true;
  while (!paragraph.empty()) {
    const std::size_t space = paragraph.find(' ');
    // For the last word `space` is npos, and substr then takes all that is left.
    const std::string_view word = paragraph.substr(0, space);
    paragraph.remove_prefix(space == std::string_view::npos ? paragraph.size() : space + 1);
    // The 1 is the space before the word. With 70 bytes on the line a word of 8 fits exactly (79)
    // and one of 9 moves to the next line. A non-ASCII character counts as its several UTF-8
    // bytes, so such lines break early.
    if (!line_empty && text.size() - line_start + 1 + word.size() > kHelpWidth) {
      text += '\n';
      line_start = text.size();
      text.append(column, ' ');
      line_empty = true;
    }
    if (!line_empty) text += ' ';
    text += word;
    line_empty = false;
  }
  // Ends the last line, and for an empty help text the line that holds only the label.
  text += '\n';
}

std::string OptionsSection() {
  std::string text = "Options:\n";
  for (const OptionSpec& spec : Options()) {
    const std::size_t line_start = text.size();
    text += "  ";
    text += OptionLabel(spec);
    // The label needs two spaces after it: with its indent, 26 bytes still share the line with the
    // help, 27 put the help on the next one. PadTo has the same limit, so in the other branch it
    // reaches the column exactly.
    if (text.size() - line_start + 2 > kOptionColumn) {
      text += '\n';
      text.append(kOptionColumn, ' ');
      // The new line so far holds only its indent, so its start lies kOptionColumn bytes before
      // the end of the text.
      AppendWrapped(text, text.size() - kOptionColumn, kOptionColumn, ExpandFigures(spec.help));
    } else {
      PadTo(text, line_start, kOptionColumn);
      AppendWrapped(text, line_start, kOptionColumn, ExpandFigures(spec.help));
    }
  }
  return text;
}

}  // namespace

std::string_view UsageText() {
  static const std::string text = Synopsis();
  return text;
}

std::string_view HelpText() {
  static const std::string text = std::string(kIntroduction) + "\n" + Synopsis() + "\n" +
                                  ExpandFigures(kDescription) + "\n" + OptionsSection() + "\n" +
                                  std::string(kEpilogue) + std::string(PlatformHelpText());
  return text;
}

std::string_view VersionText() {
  static const std::string text = std::string("kanzaro-convert ") + kVersionText;
  return text;
}

}  // namespace kanzaro::cli
