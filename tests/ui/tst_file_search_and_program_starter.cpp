// The real file search and program start: ordinary files only, "\" read as
// a separator, and a start that runs the program itself, detached, without a
// shell and without waiting.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "ui/about/file_search.h"
#include "ui/about/program_starter.h"
#include "platform_files.h"

using namespace kanzaro;
using namespace kanzaro::testing;

namespace {

QString Backslashed(QString path) { return path.replace(u'/', u'\\'); }

QString ReadLine(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readLine()).trimmed();
}

}  // namespace

class tst_file_search_and_program_starter : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();

  void findsOrdinaryFile_data();
  void findsOrdinaryFile();
  void startFails_data();
  void startFails();
  void startsDetachedWithoutShell();

 private:
  QTemporaryDir tree_;
};

void tst_file_search_and_program_starter::initTestCase() {
  QVERIFY(tree_.isValid());
  const QDir root(tree_.path());
  QVERIFY(root.mkpath(QStringLiteral("folder")));
  QVERIFY(root.mkpath(QStringLiteral("MSInfo dir/MSINFO32.EXE")));  // a folder of that name
  QVERIFY(WriteFile(root.filePath(QStringLiteral("MSINFO32.EXE")), true));
  QVERIFY(WriteFile(root.filePath(QStringLiteral("plain.txt")), false));
  QVERIFY(MakePlatformFiles(root));
}

void tst_file_search_and_program_starter::findsOrdinaryFile_data() {
  QTest::addColumn<QString>("path");  // below the tree; empty: the empty text
  QTest::addColumn<bool>("found");

  QTest::newRow("ordinary file") << "MSINFO32.EXE" << true;
  QTest::newRow("nothing there") << "missing.exe" << false;
  QTest::newRow("folder") << "folder" << false;
  QTest::newRow("folder named like the tool") << "MSInfo dir/MSINFO32.EXE" << false;
  QTest::newRow("empty text") << "" << false;
  AddPlatformSearchRows();
}

void tst_file_search_and_program_starter::findsOrdinaryFile() {
  QFETCH(QString, path);
  QFETCH(bool, found);
  const SystemFileSearch search;
  const QString full = path.isEmpty() ? QString() : QDir(tree_.path()).filePath(path);
  QCOMPARE(search.FindsOrdinaryFile(full), found);
  if (!full.isEmpty()) QCOMPARE(search.FindsOrdinaryFile(Backslashed(full)), found);
}

void tst_file_search_and_program_starter::startFails_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("empty text") << "";
  QTest::newRow("nothing there") << "missing.exe";
  QTest::newRow("folder") << "folder";
  QTest::newRow("not executable") << "plain.txt";
  QTest::newRow("executable, but no program inside") << "MSINFO32.EXE";
  QTest::newRow("a command line, not a program") << "MSINFO32.EXE --help";
  // No such name on POSIX; on Windows the quotes would end the name early.
  QTest::newRow("a quoted name") << "\"MSINFO32.EXE\"";
}

void tst_file_search_and_program_starter::startFails() {
  QFETCH(QString, path);
  DetachedProgramStarter starter;
  const QString full = path.isEmpty() ? QString() : QDir(tree_.path()).filePath(path);
  QVERIFY(!starter.Start(full));
}

// A program at a path with a space and a name a shell would split into a
// program and another command, named the Windows way. A start that waited
// would return only after the program gave up waiting itself.
void tst_file_search_and_program_starter::startsDetachedWithoutShell() {
  QTemporaryDir work;
  QVERIFY(work.isValid());
  const QDir dir(work.filePath(QStringLiteral("with space")));
  QVERIFY(dir.mkpath(QStringLiteral(".")));
  const QString program = dir.filePath(ShellSplitName());
  QVERIFY(QFile::copy(QStringLiteral(KANZARO_MARKER_PROGRAM), program));
  QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));

  const QString saved_current = QDir::currentPath();
  QVERIFY(QDir::setCurrent(work.path()));
  DetachedProgramStarter starter;
  const bool started = starter.Start(Backslashed(program));
  QVERIFY(QDir::setCurrent(saved_current));
  QVERIFY(started);

  // It runs, with no arguments, and is still waiting for us.
  QTRY_COMPARE_WITH_TIMEOUT(ReadLine(dir.filePath(QStringLiteral("started"))), QStringLiteral("0"),
                            10000);
  QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("finished"))));

  QVERIFY(WriteFile(dir.filePath(QStringLiteral("go")), false));
  QTRY_COMPARE_WITH_TIMEOUT(ReadLine(dir.filePath(QStringLiteral("finished"))),
                            QStringLiteral("go"), 10000);
  QVERIFY(!QFileInfo::exists(work.filePath(InjectedName())));
}

QTEST_MAIN(tst_file_search_and_program_starter)
#include "tst_file_search_and_program_starter.moc"
