// Standard streams on POSIX systems: the bytes as they are.
#include <unistd.h>

#include <iostream>

#include "cli/encoding/process_streams.h"

namespace kanzaro::cli {

Streams ProcessStreams() {
  Streams streams{std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) == 1};
  streams.language = UserLanguage();
  return streams;
}

}  // namespace kanzaro::cli
