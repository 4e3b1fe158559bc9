// One run of RunCommandLine over string streams, for the command-line tests.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace kanzaro::cli {

// One row of a command-line table: the arguments and standard input, the
// status and standard output expected, and a text standard error must hold.
struct RunCase {
  const char* name;
  std::vector<std::string_view> args;
  const char* input;
  int status;
  const char* out;  // exact
  const char* err_contains = "";
};

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

inline Outcome RunWith(std::vector<std::string_view> args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCommandLine(args, Streams{in, out, err});
  return {status, out.str(), err.str()};
}

}  // namespace kanzaro::cli
