// The streams kanzaro-convert reads and writes, and what is known of them.
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "cli/language.h"
#include "cli/options/parsed_options.h"

namespace kanzaro::cli {

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool interactive_input = false;  // standard input is a terminal
  // What ends the input typed at that terminal, for the hint shown there.
  std::string_view end_of_input_keys = "Ctrl+D";
  // A Windows console, read or written as UTF-16, whatever --encoding says.
  bool console_input = false;
  bool console_output = false;
  // The user's language, which --lang may override.
  Language language = Language::kEnglish;
  // What output to a pipe or a file is when --encoding and --line-ends are
  // not given: UTF-8 and LF, or on Japanese Windows CP932 and CRLF.
  Encoding native_encoding = Encoding::kUtf8;
  LineEnds native_line_ends = LineEnds::kLf;
  bool console_error = false;  // standard error is a Windows console
};

}  // namespace kanzaro::cli
