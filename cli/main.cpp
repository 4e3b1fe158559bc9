// Entry point of kanzaro-convert: wires the process's streams to RunCommandLine.
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/encoding/process_streams.h"
#include "startup/dll_search.h"
#include "startup/running_mark.h"

int main(int argc, char** argv) {
  kanzaro::RestrictDllSearch();
  kanzaro::MarkRunning();
  // Unsynchronised streams buffer for real; output is written in large blocks.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);

  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return kanzaro::cli::RunCommandLine(args, kanzaro::cli::ProcessStreams());
}
