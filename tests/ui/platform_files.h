// What makes a file ordinary, and what a shell would do to a program's name,
// differ between Windows and the rest: each platform's cases for the real
// file search and program start.
#pragma once

#include <QDir>
#include <QString>

namespace kanzaro::testing {

// Writes a one-byte file at `path`; `runnable` also marks it executable where
// that is a permission.
bool WriteFile(const QString& path, bool runnable);

// Makes below `root` the files that only this platform treats specially
// (dot files and symbolic links; hidden and system attributes).
bool MakePlatformFiles(const QDir& root);

// Rows (path below the root, found) of findsOrdinaryFile_data for those files
// and for how this platform compares names.
void AddPlatformSearchRows();

// The file name this platform gives a program called `base`.
QString ProgramFileName(const QString& base);

// Rows (path) of relativePathsNameNothing_data for the relative forms only
// this platform has; `full` is the full path of a program, named the Windows
// way, whose name ends in ProgramFileName's suffix.
void AddPlatformRelativePathRows(const QString& full);

// A file name that a shell would split into a program and a command that
// makes `InjectedName()` in the current directory.
QString ShellSplitName();
QString InjectedName();

}  // namespace kanzaro::testing
