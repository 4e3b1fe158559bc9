// Prints the version resource of a Windows file, for the package checks: the
// fixed version numbers, the first language and code page it names (as
// Explorer reads it), then each text of that table, in UTF-8.
//   print_version_resource.exe FILE
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The version block is read whole into one buffer, and each query then yields a pointer into that
// buffer, so it has to outlive all use of the results. The first language and code page found form
// the name of the string table from which the texts are taken. Exit status 2 means wrong usage, 1
// that the block or its translation could not be read.
std::string Utf8(const wchar_t* text) {
  // The length -1 makes the call count the terminator as well: "AB" gives 3, and the last byte is
  // trimmed off below.
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
  bytes.resize(static_cast<std::size_t>(length) - 1);
  return bytes;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: print_version_resource FILE\n", stderr);
    return 2;
  }
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(argv[1], &ignored);
  std::vector<char> data(size);
  if (size == 0 || !GetFileVersionInfoW(argv[1], 0, size, data.data())) {
    std::fputs("no version resource\n", stderr);
    return 1;
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
    std::printf("FileVersion#=%u.%u.%u.%u\n", unsigned{HIWORD(fixed->dwFileVersionMS)},
                unsigned{LOWORD(fixed->dwFileVersionMS)}, unsigned{HIWORD(fixed->dwFileVersionLS)},
                unsigned{LOWORD(fixed->dwFileVersionLS)});
  }
  struct Translation {
    WORD language;
    WORD code_page;
  }* translation = nullptr;
  // The length is in bytes and may cover several pairs; one whole pair is required, and only the
  // first is used.
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translation), &length) ||
      length < sizeof *translation) {
    std::fputs("no translation\n", stderr);
    return 1;
  }
  wchar_t table[16];
  // Language 0x0411 with code page 1200 gives 041104B0, eight digits that fit the buffer with
  // their terminator.
  swprintf(table, 16, L"%04X%04X", unsigned{translation->language},
           unsigned{translation->code_page});
  std::printf("Translation=%s\n", Utf8(table).c_str());
  for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"LegalCopyright",
                              L"ProductName", L"ProductVersion"}) {
    const std::wstring query = std::wstring(L"\\StringFileInfo\\") + table + L"\\" + name;
    wchar_t* value = nullptr;
    // A text missing from the table is left out of the output and does not change the exit status.
    if (VerQueryValueW(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &length)) {
      std::printf("%s=%s\n", Utf8(name).c_str(), Utf8(value).c_str());
    }
  }
  return 0;
}
