// The real file search and program start: ordinary files only, "\" read as
// a separator, and a start that runs the program itself, detached, without a
// shell and without waiting.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "about_fakes.h"
#include "platform_files.h"
#include "ui/about/file_search.h"
#include "ui/about/frm_about.h"
#include "ui/about/program_starter.h"

using namespace kanzaro;
using namespace kanzaro::testing;

namespace {

QString Backslashed(QString path) { return path.replace(u'/', u'\\'); }

// The marker program's name in the tree, as this platform names programs.
const QString kRelativeMarker = ProgramFileName(QStringLiteral("rel-marker"));

bool CopyMarker(const QString& program) {
  return QFile::copy(QStringLiteral(KANZARO_MARKER_PROGRAM), program) &&
         QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
}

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
  void relativePathsNameNothing_data();
  void relativePathsNameNothing();
  void dialogWithRelativeValues_data();
  void dialogWithRelativeValues();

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
  // Programs that would run if a relative path were taken from the current folder.
  QVERIFY(root.mkpath(QStringLiteral("sub")));
  QVERIFY(CopyMarker(root.filePath(kRelativeMarker)));
  QVERIFY(CopyMarker(root.filePath(QStringLiteral("sub/") + kRelativeMarker)));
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

void tst_file_search_and_program_starter::relativePathsNameNothing_data() {
  QTest::addColumn<QString>("path");  // the current folder is the tree
  QTest::newRow("a name") << kRelativeMarker;
  QTest::newRow("a name after .\\") << ".\\" + kRelativeMarker;
  QTest::newRow("below the current folder") << "sub\\" + kRelativeMarker;
  QTest::newRow("the tool's name") << "MSINFO32.EXE";
  AddPlatformRelativePathRows(Backslashed(QDir(tree_.path()).filePath(kRelativeMarker)));
}

// What starts must not depend on where the program was started from.
void tst_file_search_and_program_starter::relativePathsNameNothing() {
  QFETCH(QString, path);
  const QString saved_current = QDir::currentPath();
  QVERIFY(QDir::setCurrent(tree_.path()));
  const bool found = SystemFileSearch().FindsOrdinaryFile(path);
  DetachedProgramStarter starter;
  const bool started = starter.Start(path);
  QVERIFY(QDir::setCurrent(saved_current));
  QVERIFY(!found);
  QVERIFY(!started);
  QTest::qWait(200);  // a program started by mistake would have written by now
  QVERIFY(!QFileInfo::exists(QDir(tree_.path()).filePath(QStringLiteral("started"))));
  QVERIFY(!QFileInfo::exists(QDir(tree_.path()).filePath(QStringLiteral("sub/started"))));
}

void tst_file_search_and_program_starter::dialogWithRelativeValues_data() {
  QTest::addColumn<QString>("path");    // the first location; empty: none
  QTest::addColumn<QString>("folder");  // the second location; empty: none
  QTest::newRow("PATH a name") << kRelativeMarker << QString();
  QTest::newRow("PATH below the current folder") << "sub\\" + kRelativeMarker << QString();
  QTest::newRow("MSINFO the current folder") << QString() << ".";
  QTest::newRow("MSINFO a folder name") << QString() << "sub\\..";
}

// The version dialog with the real search and start: the tool is unavailable.
void tst_file_search_and_program_starter::dialogWithRelativeValues() {
  QFETCH(QString, path);
  QFETCH(QString, folder);
  about_testing::RecordingRegistry registry;
  if (!path.isEmpty()) registry.Put(kSysInfoPathLocation, TextValue(path.toStdString()));
  if (!folder.isEmpty()) registry.Put(kSysInfoFolderLocation, TextValue(folder.toStdString()));
  about_testing::RecordingPrompter prompter;
  DetachedProgramStarter starter;
  frmAbout dialog({registry, DefaultFileSearch(), starter, prompter});

  const QString saved_current = QDir::currentPath();
  QVERIFY(QDir::setCurrent(tree_.path()));
  dialog.StartSysInfo();
  QVERIFY(QDir::setCurrent(saved_current));
  QCOMPARE(prompter.prompts.size(), 1);
  QCOMPARE(prompter.prompts[0].second, about_testing::kUnavailable);
}

QTEST_MAIN(tst_file_search_and_program_starter)
#include "tst_file_search_and_program_starter.moc"
