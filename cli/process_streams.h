// The process's own standard streams, as kanzaro-convert reads and writes them.
#pragma once

#include "cli/command_line.h"

namespace kanzaro::cli {

// Standard input, output and error for RunCommandLine. Redirected to a file or
// a pipe they carry UTF-8 bytes with "\n" line ends on every platform; a
// Windows console is written through its UTF-16 interface instead.
Streams ProcessStreams();

}  // namespace kanzaro::cli
