// The named mutex Global\kRunningMutex, opened or created, never released:
// Windows closes it with the process, however the process ends.
#include <windows.h>

#include <string>

#include "kanzaro/app_info.h"
#include "startup/running_mark.h"

namespace kanzaro {

void MarkRunning() {
  std::wstring name = L"Global\\";
  for (const char* c = kRunningMutex; *c != '\0'; ++c) name += static_cast<wchar_t>(*c);
  static const HANDLE mark = CreateMutexW(nullptr, FALSE, name.c_str());
  static_cast<void>(mark);
}

}  // namespace kanzaro
