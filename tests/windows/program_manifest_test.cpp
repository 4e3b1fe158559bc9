// Both programs carry the manifest that makes UTF-8 their ANSI code page.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

std::string ManifestOf(std::wstring program) {
  for (wchar_t& c : program) {
    if (c == L'/') c = L'\\';
  }
  const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return {};
  std::string text;
  if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
    if (const HGLOBAL loaded = LoadResource(module, found)) {
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    }
  }
  FreeLibrary(module);
  return text;
}

TEST(ProgramManifest, SetsUtf8AsTheAnsiCodePage) {
  for (const wchar_t* program : {KANZARO_PROGRAMS}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(program)));
    const std::string manifest = ManifestOf(program);
    ASSERT_FALSE(manifest.empty());
    EXPECT_NE(manifest.find("<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/"
                            "WindowsSettings\">UTF-8</activeCodePage>"),
              std::string::npos);
  }
}

// This test program carries it too: what the tests read through the A
// functions is what the programs read.
TEST(ProgramManifest, IsInEffectHere) { EXPECT_EQ(GetACP(), static_cast<UINT>(CP_UTF8)); }

}  // namespace
