// RestrictDllSearch() takes the current folder and PATH out of the search for
// a DLL named without a folder. A DLL planted in each is found before the
// call (so the fixture can show the fault) and not after it; System32 still is.
// The change holds for the whole process, so this is a program of its own.
#include "startup/dll_search.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

struct PlantedDll {
  std::wstring folder;
  std::wstring name;
};

std::wstring MakeFolder(const wchar_t* leaf) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring folder =
      std::wstring(temp) + L"kanzaro-dll-search-" + std::to_wstring(GetCurrentProcessId()) + leaf;
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

bool Loads(const std::wstring& name) {
  const HMODULE module = LoadLibraryW(name.c_str());
  if (module == nullptr) return false;
  FreeLibrary(module);
  return true;
}

TEST(DllSearch, NeitherCurrentFolderNorPathIsSearched) {
  const PlantedDll planted[] = {
      {MakeFolder(L"-cwd"), L"kanzaro_planted_cwd.dll"},
      {MakeFolder(L"-path"), L"kanzaro_planted_path.dll"},
  };
  for (const auto& dll : planted) {
    ASSERT_TRUE(CopyFileW(KANZARO_PLANTED_DLL, (dll.folder + L"\\" + dll.name).c_str(), FALSE));
  }
  ASSERT_TRUE(SetCurrentDirectoryW(planted[0].folder.c_str()));
  wchar_t path[32767];
  const DWORD length = GetEnvironmentVariableW(L"PATH", path, 32767);
  const std::wstring new_path = planted[1].folder + L";" + std::wstring(path, length);
  ASSERT_TRUE(SetEnvironmentVariableW(L"PATH", new_path.c_str()));

  for (const auto& dll : planted) {
    ASSERT_TRUE(Loads(dll.name)) << "the standard search order finds the planted DLL";
  }
  kanzaro::RestrictDllSearch();
  for (const auto& dll : planted) {
    EXPECT_FALSE(Loads(dll.name)) << "planted in " << testing::PrintToString(dll.folder);
  }
  EXPECT_TRUE(Loads(L"version.dll")) << "System32 is still searched";

  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  SetCurrentDirectoryW(temp);
  for (const auto& dll : planted) {
    DeleteFileW((dll.folder + L"\\" + dll.name).c_str());
    RemoveDirectoryW(dll.folder.c_str());
  }
}

}  // namespace
