// The user's language on Windows: the user's UI language, as Windows' own
// programs speak it.
#include <windows.h>

#include "cli/language.h"

namespace kanzaro::cli {

Language UserLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? Language::kJapanese
                                                                    : Language::kEnglish;
}

}  // namespace kanzaro::cli
