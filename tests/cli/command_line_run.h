// One run of RunCommandLine over string streams, for the command-line tests.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace kanzaro::cli {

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
