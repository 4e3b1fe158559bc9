// The process's own standard streams, as kanzaro-convert reads and writes them.
#pragma once

#include "cli/encoding/streams.h"

namespace kanzaro::cli {

// Standard input, output and error for RunCommandLine. Redirected to a file or
// a pipe they carry bytes: UTF-8 with "\n" line ends, and on Windows CR LF and
// the system's code page when that is CP932 (Streams::native_encoding); a
// Windows console is written through its UTF-16 interface instead.
Streams ProcessStreams();

}  // namespace kanzaro::cli
