// Standard streams on Windows: binary files and pipes, UTF-16 consoles.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <iostream>
#include <istream>
#include <optional>
#include <ostream>

#include "cli/encoding/process_streams.h"
#include "cli/encoding/windows_console.h"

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

struct ConsoleInput {
  explicit ConsoleInput(void* console) : buffer(console), stream(&buffer) {}
  ConsoleInputBuffer buffer;
  std::istream stream;
};

// Typed text comes in the console's code page through the byte interface,
// whatever the program's own: read as UTF-16 it arrives whole.
std::istream& ConsoleOr(std::istream& stream, std::optional<ConsoleInput>& console) {
  void* const handle = GetStdHandle(STD_INPUT_HANDLE);
  if (!IsConsole(handle)) return stream;
  return console.emplace(handle).stream;
}

constexpr unsigned kUtf8CodePage = 65001;

// The system's ANSI code page: GetACP() gives the program's own, UTF-8 by
// its manifest. The system locale's, unless the registry says the system
// uses UTF-8 ("Beta: Use Unicode UTF-8"), which the locale does not show.
unsigned SystemCodePage() {
  wchar_t text[16] = {};
  DWORD size = sizeof(text);
  if (RegGetValueW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Nls\\CodePage", L"ACP",
                   RRF_RT_REG_SZ, nullptr, text, &size) == ERROR_SUCCESS &&
      wcstoul(text, nullptr, 10) == kUtf8CodePage) {
    return kUtf8CodePage;
  }
  DWORD code_page = 0;
  GetLocaleInfoW(GetSystemDefaultLCID(), LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                 reinterpret_cast<wchar_t*>(&code_page), sizeof(code_page) / sizeof(wchar_t));
  return code_page;
}

}  // namespace

Streams ProcessStreams() {
  // Text mode would write "\r\n" for "\n" and stop reading at a Ctrl-Z byte.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  static std::optional<ConsoleInput> console_in;
  static std::optional<ConsoleStream> console_out;
  static std::optional<ConsoleStream> console_err;
  std::istream& in = ConsoleOr(std::cin, console_in);
  std::ostream& out = ConsoleOr(STD_OUTPUT_HANDLE, std::cout, console_out);
  std::ostream& err = ConsoleOr(STD_ERROR_HANDLE, std::cerr, console_err);
  // A message on the console shows at once, the prompt before typing above all.
  if (console_err) err.setf(std::ios::unitbuf);
  // Pipes and files get what Japanese Windows' own tools read and write: the
  // system's code page when it is CP932 (UTF-8 when it is UTF-8), CR LF.
  constexpr unsigned kCp932 = 932;
  return Streams{in,
                 out,
                 err,
                 console_in.has_value(),
                 "Ctrl+Z then Enter",
                 console_in.has_value(),
                 console_out.has_value(),
                 UserLanguage(),
                 SystemCodePage() == kCp932 ? Encoding::kCp932 : Encoding::kUtf8,
                 LineEnds::kCrlf,
                 console_err.has_value()};
}

}  // namespace kanzaro::cli
