// POSIX: a leading "." hides a name, names differ by case, links are followed.
#include <QFile>
#include <QTest>

#include "platform_files.h"

namespace kanzaro::testing {

bool WriteFile(const QString& path, bool runnable) {
  QFile file(path);
  QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  if (runnable) permissions |= QFileDevice::ExeOwner;
  return file.open(QIODevice::WriteOnly) && file.write("x") == 1 &&
         file.setPermissions(permissions);
}

bool MakePlatformFiles(const QDir& root) {
  return root.mkpath(QStringLiteral(".config")) &&
         WriteFile(root.filePath(QStringLiteral(".hidden.exe")), true) &&
         WriteFile(root.filePath(QStringLiteral(".config/tool.exe")), true) &&
         QFile::link(root.filePath(QStringLiteral("MSINFO32.EXE")),
                     root.filePath(QStringLiteral("file link"))) &&
         QFile::link(root.filePath(QStringLiteral("folder")),
                     root.filePath(QStringLiteral("folder link")));
}

void AddPlatformSearchRows() {
  QTest::newRow("name in another case") << "msinfo32.exe" << false;
  QTest::newRow("hidden file") << ".hidden.exe" << false;
  QTest::newRow("ordinary file in a hidden folder") << ".config/tool.exe" << true;
  QTest::newRow("link to a file") << "file link" << true;
  QTest::newRow("link to a folder") << "folder link" << false;
}

QString ProgramFileName(const QString& base) { return base; }

// A path is relative here when it does not start at the root: the shared rows.
void AddPlatformRelativePathRows(const QString& /*full*/) {}

QString ShellSplitName() { return QStringLiteral("marker \"tool\";touch injected"); }
QString InjectedName() { return QStringLiteral("injected"); }

}  // namespace kanzaro::testing
