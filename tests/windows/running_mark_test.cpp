// The mutex both programs hold while they run, as the installer and the
// uninstaller look for it. (The high-contrast setting the version dialog
// reads, SPI_GETHIGHCONTRAST, is not exercised here: Wine does not implement
// SPI_SETHIGHCONTRAST, so no test under it can turn the setting on; the
// dialog's two colourings are tested through its seam, tst_frm_about.)
#include "startup/running_mark.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace kanzaro {
namespace {

TEST(MarkRunning, HoldsTheMutexTheInstallerLooksFor) {
  MarkRunning();
  MarkRunning();  // once is enough; a second call changes nothing
  const HANDLE found = OpenMutexW(SYNCHRONIZE, FALSE, L"Global\\KanzaroRunning");
  ASSERT_NE(found, nullptr) << GetLastError();
  CloseHandle(found);
}

}  // namespace
}  // namespace kanzaro
