// The mark a program of ours holds while it runs. On Windows the installer
// and the uninstaller look for it and ask to close Kanzaro first: a running
// program's files cannot be replaced or removed. Elsewhere nothing looks for
// it (a package manager replaces files in use), and there is none
// (running_mark_posix.cpp).
#pragma once

namespace kanzaro {

// Early in main(); the mark lasts until the process ends.
void MarkRunning();

}  // namespace kanzaro
