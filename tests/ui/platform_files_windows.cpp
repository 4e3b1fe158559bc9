// Windows: attributes hide a file, names ignore case, no name holds a quote.
#include <windows.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "platform_files.h"

namespace kanzaro::testing {
namespace {

// The attributes replace whatever the file had rather than adding to it. `native` has to stay a
// named variable, because utf16() points into its buffer and the call reads from there.
bool SetAttributes(const QString& path, DWORD attributes) {
  const QString native = QDir::toNativeSeparators(path);
  return SetFileAttributesW(reinterpret_cast<LPCWSTR>(native.utf16()), attributes) != 0;
}

}  // namespace

bool WriteFile(const QString& path, bool /*runnable: a matter of the name here*/) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

bool MakePlatformFiles(const QDir& root) {
  // Attributes come last, once every file is written: a read-only file could no longer be opened
  // for writing. The && chain stops at the first step that fails and returns false.
  return root.mkpath(QStringLiteral("hidden folder")) &&
         WriteFile(root.filePath(QStringLiteral("hidden.exe")), true) &&
         WriteFile(root.filePath(QStringLiteral("system.exe")), true) &&
         WriteFile(root.filePath(QStringLiteral("read-only.exe")), true) &&
         WriteFile(root.filePath(QStringLiteral(".dot.exe")), true) &&
         WriteFile(root.filePath(QStringLiteral("hidden folder/tool.exe")), true) &&
         SetAttributes(root.filePath(QStringLiteral("hidden.exe")), FILE_ATTRIBUTE_HIDDEN) &&
         SetAttributes(root.filePath(QStringLiteral("system.exe")), FILE_ATTRIBUTE_SYSTEM) &&
         SetAttributes(root.filePath(QStringLiteral("read-only.exe")), FILE_ATTRIBUTE_READONLY) &&
         SetAttributes(root.filePath(QStringLiteral("hidden folder")),
                       FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
}

void AddPlatformSearchRows() {
  QTest::newRow("name in another case") << "msinfo32.exe" << true;
  QTest::newRow("hidden file") << "hidden.exe" << false;
  QTest::newRow("system file") << "system.exe" << false;
  QTest::newRow("read-only file") << "read-only.exe" << true;
  QTest::newRow("name beginning with a dot") << ".dot.exe" << true;
  // Found although its folder is hidden: only the attributes of the file itself count.
  QTest::newRow("ordinary file in a hidden folder") << "hidden folder/tool.exe" << true;
}

QString ProgramFileName(const QString& base) { return base + QStringLiteral(".exe"); }

void AddPlatformRelativePathRows(const QString& full) {
  // For C:\Temp\rel-marker.exe the rows are C:rel-marker.exe, \Temp\rel-marker.exe and
  // C:\Temp\rel-marker. The cuts rely on a two-character drive prefix and on a four-character
  // suffix from ProgramFileName.
  const QString name = full.section(u'\\', -1);
  QTest::newRow("the drive's current folder (Z:name)") << full.left(2) + name;
  QTest::newRow("the current drive's root (\\folder\\name)") << full.mid(2);
  QTest::newRow("without its .exe, which Windows would add") << full.chopped(4);
}

// cmd.exe would run "marker tool", then make a folder named "injected.exe".
QString ShellSplitName() { return QStringLiteral("marker tool & mkdir injected.exe"); }
// Has to equal the name that the mkdir in ShellSplitName would make, since the test looks for
// exactly this entry to prove that no shell ran.
QString InjectedName() { return QStringLiteral("injected.exe"); }

}  // namespace kanzaro::testing
