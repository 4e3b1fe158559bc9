// The language kanzaro-convert speaks: English, or Japanese for Japanese users.
#pragma once

#include <string_view>

namespace kanzaro::cli {

enum class Language { kEnglish, kJapanese };

// The language a POSIX locale asks for: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty decides, Japanese when it starts with "ja"
// (ja_JP.UTF-8, ja_JP.eucJP, ja), English otherwise (C, POSIX, en_US.UTF-8).
inline Language LanguageOfLocale(std::string_view lc_all, std::string_view lc_messages,
                                 std::string_view lang) {
  for (const std::string_view setting : {lc_all, lc_messages, lang}) {
    if (setting.empty()) continue;
    return setting.starts_with("ja") ? Language::kJapanese : Language::kEnglish;
  }
  return Language::kEnglish;
}

// The user's language: the locale's (user_language_posix.cpp), or the user's
// UI language on Windows (user_language_windows.cpp).
Language UserLanguage();

}  // namespace kanzaro::cli
