// Nothing looks for a running program outside Windows.
#include "startup/running_mark.h"

namespace kanzaro {

void MarkRunning() {}

}  // namespace kanzaro
