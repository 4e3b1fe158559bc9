// Standard streams on Windows: binary files and pipes, UTF-16 consoles.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <ostream>

#include "cli/process_streams.h"
#include "cli/windows_console.h"

namespace kanzaro::cli {
namespace {

struct ConsoleStream {
  explicit ConsoleStream(void* console) : buffer(console), stream(&buffer) {}
  ConsoleOutputBuffer buffer;  // writes what is left when destroyed at exit
  std::ostream stream;
};

// `stream` itself, or a stream onto the console when the handle is one.
std::ostream& ConsoleOr(DWORD which, std::ostream& stream, std::optional<ConsoleStream>& console) {
  void* const handle = GetStdHandle(which);
  if (!IsConsole(handle)) return stream;
  return console.emplace(handle).stream;
}

}  // namespace

Streams ProcessStreams() {
  // Text mode would write "\r\n" for "\n" and stop reading at a Ctrl-Z byte.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  static std::optional<ConsoleStream> console_out;
  static std::optional<ConsoleStream> console_err;
  return Streams{std::cin, ConsoleOr(STD_OUTPUT_HANDLE, std::cout, console_out),
                 ConsoleOr(STD_ERROR_HANDLE, std::cerr, console_err),
                 IsConsole(GetStdHandle(STD_INPUT_HANDLE))};
}

}  // namespace kanzaro::cli
