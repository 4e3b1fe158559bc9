// The advapi32 store against Wine's (or Windows') real registry. Each test
// writes its own key below HKEY_CURRENT_USER, named after the test and the
// process, since CTest runs the tests side by side.
#include "registry/windows_registry_store.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kanzaro {

// Type and bytes, for a failure message a reader can follow.
void PrintTo(const RegistryValue& value, std::ostream* out) {
  *out << "type " << value.type << ", bytes";
  for (const std::uint8_t byte : value.data) *out << ' ' << std::hex << int{byte} << std::dec;
}

namespace {

constexpr auto kUser = RegistryRoot::kCurrentUser;

class WindowsRegistryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::string("Software\\Kanzaro tests\\") + test->name() + "-" +
            std::to_string(GetCurrentProcessId());
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key_, nullptr),
              ERROR_SUCCESS);
  }

  void TearDown() override {
    if (key_ != nullptr) RegCloseKey(key_);
    RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
  }

  void Set(const char* name, DWORD type, const std::vector<std::uint8_t>& data) {
    ASSERT_EQ(RegSetValueExA(key_, name, 0, type, data.data(), static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
  }

  std::string path_;
  HKEY key_ = nullptr;
};

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string SwappedCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text;
}

// Text data as RegSetValueExA takes it: with its terminating NUL.
std::vector<std::uint8_t> Text(const std::string& text) { return Bytes(text + '\0'); }

TEST_F(WindowsRegistryStoreTest, ReadsEachTypeAsWritten) {
  struct Case {
    const char* name;
    DWORD type;
    std::vector<std::uint8_t> data;
    std::optional<RegistryValue> read;
  };
  const std::string path = "C:\\Program Files\\Tool\\tool.exe";
  const std::vector<Case> cases = {
      {"PATH", REG_SZ, Text(path), TextValue(path)},
      {"", REG_SZ, Text("default value"), TextValue("default value")},
      {"Number", REG_DWORD, {0x78, 0x56, 0x34, 0x12}, DwordValue(0x12345678)},
      // Handed over unexpanded, as RegQueryValueExA does.
      {"Expandable", REG_EXPAND_SZ, Text("%SystemRoot%\\tool.exe"),
       RegistryValue{kRegExpandSz, Text("%SystemRoot%\\tool.exe")}},
      {"Binary", REG_BINARY, {0, 1, 2, 0xFF}, RegistryValue{kRegBinary, {0, 1, 2, 0xFF}}},
      {"1023 bytes", REG_SZ, Text(std::string(1022, 'x')), TextValue(std::string(1022, 'x'))},
      {"1024 bytes", REG_SZ, Text(std::string(1023, 'x')), TextValue(std::string(1023, 'x'))},
      {"1025 bytes", REG_SZ, Text(std::string(1024, 'x')), std::nullopt},
      {"1025 binary bytes", REG_BINARY, std::vector<std::uint8_t>(1025, 7), std::nullopt},
  };
  for (const Case& c : cases) Set(c.name, c.type, c.data);

  const WindowsRegistryStore store;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(store.ReadValue(kUser, path_, c.name), c.read);
  }
}

TEST_F(WindowsRegistryStoreTest, MissingKeysAndValuesAreNotFound) {
  Set("PATH", REG_SZ, Text("x"));
  const WindowsRegistryStore store;
  EXPECT_EQ(store.ReadValue(kUser, path_, "Missing"), std::nullopt);
  EXPECT_EQ(store.ReadValue(kUser, path_, ""), std::nullopt);  // no default value set
  EXPECT_EQ(store.ReadValue(kUser, path_ + "\\Missing", "PATH"), std::nullopt);
  EXPECT_EQ(store.ReadValue(RegistryRoot::kLocalMachine, path_, "PATH"), std::nullopt);
}

TEST_F(WindowsRegistryStoreTest, KeyAndValueNamesIgnoreCase) {
  Set("MsInfo", REG_SZ, Text("x"));
  const WindowsRegistryStore store;
  EXPECT_EQ(store.ReadValue(kUser, SwappedCase(path_), "MSINFO"), TextValue("x"));
  EXPECT_EQ(store.ReadValue(kUser, path_, "msinfo"), TextValue("x"));
}

// The program's manifest makes UTF-8 the ANSI code page, so the A functions
// hand out Japanese text as UTF-8 whatever the system's code page.
TEST_F(WindowsRegistryStoreTest, JapaneseTextArrivesAsUtf8) {
  ASSERT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
  const std::wstring wide = L"C:\\\u8a08\u6e2c\\\uff82\uff70\uff99.exe";  // C:\計測\ﾂｰﾙ.exe
  ASSERT_EQ(RegSetValueExW(key_, L"PATH", 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                           static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
  const WindowsRegistryStore store;
  EXPECT_EQ(store.ReadValue(kUser, path_, "PATH"),
            TextValue("C:\\\xe8\xa8\x88\xe6\xb8\xac\\\xef\xbe\x82\xef\xbd\xb0\xef\xbe\x99.exe"));
}

// Wine grants any access, so the mask is checked where it is asked for.
TEST_F(WindowsRegistryStoreTest, OpensKeysForReadingOnly) {
  Set("PATH", REG_SZ, Text("x"));
  std::vector<std::uint32_t> masks;
  const WindowsRegistryStore store(
      [&masks](void* parent, const char* path, std::uint32_t access, void** key) {
        masks.push_back(access);
        HKEY opened = nullptr;
        const LONG result = RegOpenKeyExA(static_cast<HKEY>(parent), path, 0, access, &opened);
        *key = opened;
        return result;
      });
  EXPECT_EQ(store.ReadValue(kUser, path_, "PATH"), TextValue("x"));
  ASSERT_EQ(masks.size(), 1u);
  EXPECT_EQ(masks[0], static_cast<std::uint32_t>(KEY_READ));
  constexpr std::uint32_t kWriteRights =
      KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | DELETE | WRITE_DAC | WRITE_OWNER;
  EXPECT_EQ(masks[0] & kWriteRights, 0u);
}

}  // namespace
}  // namespace kanzaro
