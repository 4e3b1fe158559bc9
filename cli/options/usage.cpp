// Help, usage and version texts of kanzaro-convert; the synopsis and the
// options come from the option table.
#include "cli/options/usage.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/messages.h"
#include "cli/options/argument_parser.h"
#include "cli/options/option_table.h"
#include "cli/options/option_texts.h"
#include "cli/options/platform_help.h"
#include "kanzaro/app_info.h"
#include "text/utf8.h"

namespace kanzaro::cli {
namespace {

// Builds the synopsis, the full help and the version line, and keeps each finished text for the
// rest of the run. Synopsis and OptionsSection walk the option table and lay out one entry at a
// time; HelpText joins them with the fixed messages and the platform's examples. Layout is counted
// in terminal columns, not bytes, because Japanese messages mix wide and narrow characters.
// Paragraphs are cut into unbreakable pieces first and then filled into lines.
constexpr std::size_t kHelpWidth = 79;
// Help paragraphs start here, which leaves 79 - 28 = 51 columns for their text.
constexpr std::size_t kOptionColumn = 28;
constexpr std::size_t kNoteColumn = 44;

constexpr std::string_view kProgram = "kanzaro-convert";

// Columns a text takes on a terminal: two for a wide (CJK) character, one
// for ASCII and half-width katakana.
std::size_t DisplayWidth(std::string_view text) {
  // "長さ km" gives 2 + 2 + 1 + 1 + 1 = 7 columns, although it is 9 bytes long.
  std::size_t width = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto [code_point, length] = text::DecodeUtf8(text, at);
    // A decoded length of 0 still moves on by one byte, or the loop would not end.
    at += length == 0 ? 1 : length;
    const bool half_width = code_point >= 0xFF61 && code_point <= 0xFF9F;
    width += code_point >= 0x1100 && !half_width ? 2 : 1;
  }
  return width;
}

void PadTo(std::string& text, std::size_t line_start, std::size_t column) {
  const std::size_t used = DisplayWidth(std::string_view(text).substr(line_start));
  // At least two spaces separate the parts even when the text is past the column: with column 28,
  // 17 used columns get 11 spaces and 27 get 2.
  text.append(used + 2 <= column ? column - used : 2, ' ');
}

std::string Synopsis() {
  std::string text;
  bool first = true;
  for (const UsageForm& form : UsageForms()) {
    const std::size_t line_start = text.size();
    const std::string_view prefix = Message(MessageId::kUsagePrefix);
    if (first) {
      text += prefix;
    } else {
      // Later forms are indented by the prefix's width, so the program names line up in either
      // language.
      text.append(DisplayWidth(prefix), ' ');
    }
    first = false;
    text += kProgram;
    text += ' ';
    text += FormArguments(form);
    if (const std::string_view note = UsageNote(form); !note.empty()) {
      PadTo(text, line_start, kNoteColumn);
      text += '(';
      text += note;
      text += ')';
    }
    text += '\n';
  }
  return text;
}

// "-h, --help", "--digits N|auto", "--explain [CATEGORY] FROM TO".
std::string OptionLabel(const OptionSpec& spec) {
  std::string label;
  if (spec.short_name != '\0') {
    label += '-';
    label += spec.short_name;
    label += ", ";
  }
  label += spec.name;
  if (spec.id == OptionId::kHelp && kAcceptWindowsHelpForms) {
    for (const std::string_view form : kWindowsHelpForms) {
      label += ", ";
      label += form;
    }
  }
  if (const std::string argument = LabelArgument(spec); !argument.empty()) {
    label += ' ';
    label += argument;
  }
  return label;
}

// The pieces a paragraph may be broken between: words between spaces, and
// each wide character on its own, with the punctuation that may not start a
// line (、。）) kept on the piece before it and an opening bracket on the one after.
struct Piece {
  std::string_view text;
  bool space_before;
};

bool IsClosingPunctuation(std::string_view text) {
  for (const std::string_view mark : {"、", "。", "）", "」", "：", "，", "．"}) {
    if (text.starts_with(mark)) return true;
  }
  return false;
}

std::vector<Piece> Pieces(std::string_view paragraph) {
  std::vector<Piece> pieces;
  bool space = false;
  for (std::size_t at = 0; at < paragraph.size();) {
    if (paragraph[at] == ' ') {
      space = true;
      ++at;
      continue;
    }
    std::size_t end = at;
    // An ASCII run ends at a space or at the first non-ASCII byte, so a line may break between a
    // Latin word and the Japanese text beside it.
    if (static_cast<unsigned char>(paragraph[at]) < 0x80) {
      while (end < paragraph.size() && paragraph[end] != ' ' &&
             static_cast<unsigned char>(paragraph[end]) < 0x80) {
        ++end;
      }
    } else {
      end += std::max<std::size_t>(text::DecodeUtf8(paragraph, at).second, 1);
    }
    const std::string_view piece = paragraph.substr(at, end - at);
    // A space after the bracket cancels the joining, as it does for closing punctuation.
    const bool after_opening =
        !pieces.empty() && !space &&
        (pieces.back().text.ends_with("（") || pieces.back().text.ends_with("「"));
    if (!pieces.empty() && !space && (IsClosingPunctuation(piece) || after_opening)) {
      Piece& last = pieces.back();
      // The joined pieces are adjacent in `paragraph`, so lengthening the view is enough. "（auto）"
      // starts as "（", grows to "（auto" and ends as the single piece "（auto）".
      last.text = std::string_view(last.text.data(), last.text.size() + piece.size());
    } else {
      pieces.push_back({piece, space});
    }
    space = false;
    at = end;
  }
  return pieces;
}

// `paragraph` filled into lines from `column` to kHelpWidth, the first line
// continuing what `text` already holds on its last line.
void AppendWrapped(std::string& text, std::size_t line_start, std::size_t column,
                   std::string_view paragraph) {
  bool line_empty = true;
  for (const Piece& piece : Pieces(paragraph)) {
    const std::size_t gap = !line_empty && piece.space_before ? 1 : 0;
    const std::size_t used = DisplayWidth(std::string_view(text).substr(line_start));
    // Exactly 79 columns still fit. A piece too wide for a whole line is written anyway, since an
    // empty line is never broken again. The space before a piece that moves down is dropped.
    if (!line_empty && used + gap + DisplayWidth(piece.text) > kHelpWidth) {
      text += '\n';
      line_start = text.size();
      text.append(column, ' ');
      line_empty = true;
    }
    if (!line_empty && piece.space_before) text += ' ';
    text += piece.text;
    line_empty = false;
  }
  text += '\n';
}

std::string OptionsSection() {
  std::string text(Message(MessageId::kHelpOptionsHeading));
  for (const OptionSpec& spec : Options()) {
    const std::size_t line_start = text.size();
    text += "  ";
    text += OptionLabel(spec);
    // "  --digits N|auto" takes 17, so its paragraph starts on the same line; "  --explain
    // [CATEGORY] FROM TO" takes 30, and its paragraph goes below.
    if (text.size() - line_start + 2 > kOptionColumn) {
      text += '\n';
      text.append(kOptionColumn, ' ');
      // The line start passed is that of the new indent, so its 28 spaces count towards the width.
      AppendWrapped(text, text.size() - kOptionColumn, kOptionColumn, HelpParagraph(spec));
    } else {
      PadTo(text, line_start, kOptionColumn);
      AppendWrapped(text, line_start, kOptionColumn, HelpParagraph(spec));
    }
  }
  return text;
}

// Made once for each language.
template <typename Make>
std::string_view OncePerLanguage(Make make) {
  // Each lambda has a type of its own, so UsageText and HelpText get separate arrays. Makers
  // sharing one type, such as function pointers, would share the cached texts. The language's
  // value is the index and has to be 0 or 1.
  static std::array<std::optional<std::string>, 2> texts;
  std::optional<std::string>& text = texts[static_cast<std::size_t>(MessageLanguage())];
  if (!text) text = make();
  return *text;
}

}  // namespace

std::string_view UsageText() {
  return OncePerLanguage([] { return Synopsis(); });
}

std::string_view HelpText() {
  return OncePerLanguage([] {
    // Synopsis and OptionsSection end in a newline, so the "\n" after each makes a blank line.
    // None is added between the exit status and the platform text.
    return std::string(Message(MessageId::kHelpIntroduction)) + "\n" + Synopsis() + "\n" +
           ExpandFigures(Message(MessageId::kHelpDescription)) + "\n" + OptionsSection() + "\n" +
           std::string(Message(MessageId::kHelpExitStatus)) +
           std::string(PlatformHelpText(MessageLanguage()));
  });
}

std::string_view VersionText() {
  static const std::string text = std::string("kanzaro-convert ") + kVersionText;
  return text;
}

}  // namespace kanzaro::cli
