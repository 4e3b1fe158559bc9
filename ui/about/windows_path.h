// Paths from the registry are written the Windows way; this reads them on
// the platform at hand (windows_path_posix.cpp, windows_path_windows.cpp).
#pragma once

#include <QString>

namespace kanzaro {

// Outside Windows, "\" in `path` is a directory separator and becomes "/";
// on Windows the path is returned unchanged.
QString LocalPathFromWindowsPath(const QString& path);

// Whether `path` names one file wherever the program was started from: on
// Windows a drive, a separator and more (C:\x) or a UNC path (\\server\x),
// as "x", "sub\x", "C:x" and "\x" depend on the current folder or drive;
// elsewhere a path from the root, once read by LocalPathFromWindowsPath.
bool IsFullPath(const QString& path);

}  // namespace kanzaro
