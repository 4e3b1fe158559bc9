// A Windows test tool: starts a program, waits for its first visible top-level
// window, asks that window to close as the close box would (WM_CLOSE), and
// waits for the program to end. Exit status 0 only if the window appeared and
// the program then ended by itself with status 0.
//   start_and_close PROGRAM.exe
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// wmain starts the program, polls through WaitForWindow until a window turns up, posts WM_CLOSE to
// it and waits for the process to end. The wait for the window and the wait for the end each have
// this limit of one minute. A program that shows no window or outlasts the second wait is
// terminated, so that it does not linger after the check.
constexpr DWORD kPatienceMs = 60000;
constexpr DWORD kPollMs = 100;

struct WindowSearch {
  DWORD process_id;
  HWND found;
};

// EnumWindows calls this for one window after another: TRUE moves on to the next, FALSE stops at
// the match. Windows owned by another window, as dialogs often are, are passed over.
BOOL CALLBACK TakeVisibleWindowOf(HWND window, LPARAM search_address) {
  auto* search = reinterpret_cast<WindowSearch*>(search_address);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->process_id || !IsWindowVisible(window) ||
      GetWindow(window, GW_OWNER) != nullptr) {
    return TRUE;
  }
  search->found = window;
  return FALSE;
}

// Null means either that the program ended before showing a window or that the time ran out.
HWND WaitForWindow(const PROCESS_INFORMATION& process) {
  for (DWORD waited = 0; waited < kPatienceMs; waited += kPollMs) {
    WindowSearch search{process.dwProcessId, nullptr};
    EnumWindows(TakeVisibleWindowOf, reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr) return search.found;
    // This wait is also the pause between two polls, and it returns at once when the process ends.
    if (WaitForSingleObject(process.hProcess, kPollMs) == WAIT_OBJECT_0) return nullptr;
  }
  return nullptr;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) {
    std::fputs("usage: start_and_close PROGRAM.exe\n", stderr);
    return 2;
  }
  // CreateProcessW may write into the command line, so it needs a modifiable buffer. The quotes
  // keep a path with spaces together as one argument.
  std::wstring command_line = L"\"" + std::wstring(argv[1]) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(argv[1], command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "start_and_close: cannot start the program (error %lu)\n", GetLastError());
    return 1;
  }

  int status = 1;
  const HWND window = WaitForWindow(process);
  if (window == nullptr) {
    std::fputs("start_and_close: the program showed no window\n", stderr);
    TerminateProcess(process.hProcess, 1);
  } else {
    wchar_t title[256] = L"";
    GetWindowTextW(window, title, 256);
    // A UTF-16 unit takes at most 3 bytes in UTF-8, so 255 of them and the terminator need no more
    // than 766 bytes.
    char title_utf8[1024] = "";
    WideCharToMultiByte(CP_UTF8, 0, title, -1, title_utf8, sizeof title_utf8, nullptr, nullptr);
    std::printf("window \"%s\" shown\n", title_utf8);
    // Posting returns without waiting for the window to handle the message, so a program that
    // hangs runs into the time limit below instead of blocking this tool.
    PostMessageW(window, WM_CLOSE, 0, 0);
    DWORD exit_code = 1;
    if (WaitForSingleObject(process.hProcess, kPatienceMs) != WAIT_OBJECT_0) {
      std::fputs("start_and_close: the program did not end when its window was closed\n", stderr);
      TerminateProcess(process.hProcess, 1);
    } else if (GetExitCodeProcess(process.hProcess, &exit_code) && exit_code == 0) {
      std::puts("closed, exit status 0");
      status = 0;
    } else {
      std::fprintf(stderr, "start_and_close: the program ended with status %lu\n", exit_code);
    }
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status;
}
