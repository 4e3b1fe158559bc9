// Windows' high-contrast setting, read afresh on each call.
#include <windows.h>

#include "ui/system_colours.h"

namespace kanzaro {

bool HighContrastRequested() {
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof setting;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, setting.cbSize, &setting, 0) != 0 &&
         (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace kanzaro
