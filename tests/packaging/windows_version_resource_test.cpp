// Each Windows program carries the one version number and the program's icon
// as resources, where Explorer and the installer read them.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "kanzaro/app_info.h"

namespace {

// Every test runs once for each program in kPrograms and reads the resources out of the built
// executable. The version tests query the block that SetUp loads into data_, while the language
// and icon tests open the executable as a module. If SetUp fails an assertion, the test body does
// not run, so the bodies can rely on a loaded block.
struct Program {
  const char* name;
  const wchar_t* path;
};

// Names the program in test names and failure messages.
void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

const Program kPrograms[] = {
    {"kanzaro", KANZARO_WINDOW_EXE},
    {"kanzaro_convert", KANZARO_CONVERT_EXE},
};

// Converts in two calls, the first for the length. That length includes the terminator, which is
// cut off at the end so that the result compares equal to a string without one.
std::wstring Wide(const char* text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
  wide.resize(static_cast<std::size_t>(length) - 1);
  return wide;
}

class VersionResource : public testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(GetParam().path, &ignored);
    ASSERT_NE(size, 0u) << "no version resource";
    data_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(GetParam().path, 0, size, data_.data()));
  }

  // A string of the Japanese, UTF-16 string table; empty when it is missing.
  std::wstring Text(const wchar_t* name) {
    // The table name is the language 0x0411 followed by 0x04B0, which is 1200, the same pair that
    // ResourcesAreJapanese expects. Texts stored under another pair are not found.
    const std::wstring query = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
    wchar_t* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data_.data(), query.c_str(), reinterpret_cast<void**>(&value), &length)) {
      return {};
    }
    return value;
  }

  // Pointers from VerQueryValueW lead into this buffer, so it must stay unchanged while a test
  // uses them.
  std::vector<char> data_;
};

TEST_P(VersionResource, NumbersAreTheProjectVersion) {
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  ASSERT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // MAKELONG takes the low word first. Version 2.5 with revision 7 gives 0x00020005 here and
  // 0x00070000 below, which reads as 2.5.7.0.
  const DWORD most = MAKELONG(kanzaro::kVersionMinor, kanzaro::kVersionMajor);
  const DWORD least = MAKELONG(0, kanzaro::kVersionRevision);
  EXPECT_EQ(fixed->dwFileVersionMS, most);
  EXPECT_EQ(fixed->dwFileVersionLS, least);
  EXPECT_EQ(fixed->dwProductVersionMS, most);
  EXPECT_EQ(fixed->dwProductVersionLS, least);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_P(VersionResource, TextsNameTheProgramAndVersion) {
  EXPECT_EQ(Text(L"FileVersion"), Wide(kanzaro::kVersionText));
  EXPECT_EQ(Text(L"ProductVersion"), Wide(kanzaro::kVersionText));
  EXPECT_EQ(Text(L"ProductName"), Wide(kanzaro::kAppTitle));
  const std::wstring file_name = Text(L"OriginalFilename");
  const std::wstring path = GetParam().path;
  // An empty name would match the end of any path, so the next check means something only together
  // with this one.
  EXPECT_FALSE(file_name.empty());
  EXPECT_EQ(path.substr(path.size() - file_name.size()), file_name);
  // Searching backwards from position 0 can match only at the start, so the result is 0 or npos.
  EXPECT_EQ(Text(L"FileDescription").rfind(L"Kanzaro 単位換算", 0), 0u)
      << "starts with the menu name";
  // The makers' one name, as the installer and the version dialog give it.
  EXPECT_EQ(Text(L"CompanyName"), Wide(kanzaro::kVendor));
  EXPECT_EQ(Text(L"LegalCopyright"), Wide(kanzaro::kCopyright));
}

// The version block is the Japanese one, and every resource is tagged
// Japanese like it; only the manifest is language-neutral, where the loader
// looks for it.
TEST_P(VersionResource, ResourcesAreJapanese) {
  struct Translation {
    WORD language;
    WORD code_page;
  }* translation = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  // Equality allows exactly one pair; a second translation would double the length.
  ASSERT_EQ(length, sizeof(Translation));
  EXPECT_EQ(translation->language, 0x0411);
  EXPECT_EQ(translation->code_page, 1200);

  // Loaded as data, the program's resources can be read without running any of its code.
  const HMODULE module = LoadLibraryExW(GetParam().path, nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr);
  // The callback has to be a plain function pointer and can capture nothing, so the address of the
  // list travels through the LONG_PTR argument. Returning TRUE keeps the enumeration going, so a
  // resource present in two languages yields two entries and fails the comparison below.
  const auto languages = [module](LPCSTR type, LPCSTR name) {
    std::vector<WORD> found;
    EnumResourceLanguagesA(
        module, type, name,
        [](HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR list) {
          reinterpret_cast<std::vector<WORD>*>(list)->push_back(language);
          return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&found));
    return found;
  };
  const std::vector<WORD> japanese{0x0411};
  EXPECT_EQ(languages(RT_VERSION, MAKEINTRESOURCEA(1)), japanese);
  EXPECT_EQ(languages(RT_GROUP_ICON, MAKEINTRESOURCEA(1)), japanese);
  EXPECT_EQ(languages(RT_MANIFEST, MAKEINTRESOURCEA(1)), std::vector<WORD>{0});
  FreeLibrary(module);
}

TEST_P(VersionResource, IconHasEachSize) {
  const HMODULE module = LoadLibraryExW(GetParam().path, nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr);
  const HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(1), RT_GROUP_ICON);
  ASSERT_NE(group, nullptr) << "no icon with the id 1";
  // The locked memory belongs to the module: it needs no freeing, but it is gone after
  // FreeLibrary.
  auto* directory = static_cast<BYTE*>(LockResource(LoadResource(module, group)));
  ASSERT_NE(directory, nullptr);
  for (const int size : {16, 20, 24, 32, 40, 48, 64, 128, 256}) {
    // The picture Windows picks for `size`; a missing size would come back as
    // the nearest other one.
    const int id = LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
    const HRSRC picture = FindResourceA(module, MAKEINTRESOURCEA(id), RT_ICON);
    ASSERT_NE(picture, nullptr) << size << " px";
    // With width and height 0 and no LR_DEFAULTSIZE, the icon keeps the picture's own size. Asking
    // for a size here would scale the picture and hide a missing one from the checks below.
    const HICON icon = CreateIconFromResourceEx(
        static_cast<BYTE*>(LockResource(LoadResource(module, picture))),
        SizeofResource(module, picture), TRUE, 0x00030000, 0, 0, LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr) << size << " px";
    ICONINFO info{};
    // GetIconInfo creates two new bitmaps that the caller owns, so both are deleted below along
    // with the icon.
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, size);
    EXPECT_EQ(bitmap.bmHeight, size);
    EXPECT_EQ(bitmap.bmBitsPixel, 32) << size << " px";
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
  FreeLibrary(module);
}

INSTANTIATE_TEST_SUITE_P(Programs, VersionResource, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& info) {
                           // The name becomes the end of the test name, as in
                           // IconHasEachSize/kanzaro, so it must be unique and hold only letters,
                           // digits and underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
