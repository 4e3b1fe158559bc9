// Paths from the registry are written the Windows way; this reads them on
// the platform at hand.
#pragma once

#include <QString>

namespace kanzaro {

// Outside Windows, "\" in `path` is a directory separator and becomes "/";
// on Windows the path is returned unchanged.
QString LocalPathFromWindowsPath(const QString& path);

}  // namespace kanzaro
