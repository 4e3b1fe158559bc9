// StartSysInfo and GetKeyValue over an in-memory registry: which location is
// used, what is searched for and started, and when the user is told that the
// tool is unavailable.
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "about_fakes.h"
#include "registry/registry_store.h"
#include "ui/about/frm_about.h"

using namespace kanzaro;
using namespace kanzaro::about_testing;

using Location = std::optional<RegistryValue>;
// QTest::addColumn and QFETCH carry values in a QVariant, which needs the type declared. An empty
// Location means that the registry holds no such value.
Q_DECLARE_METATYPE(Location)
Q_DECLARE_METATYPE(kanzaro::KeyValueResult)

namespace {

// TextValue adds the closing NUL, so `text` is given without one.
Location Text(const std::string& text) { return TextValue(text); }

// Stores the bytes exactly as given, with no terminator added, which lets a row hold data that
// ends without a NUL or has one in the middle.
Location Raw(std::uint32_t type, const std::string& bytes) {
  return RegistryValue{type, std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

QString Latin1(std::string_view text) { return QString::fromLatin1(text); }

// A text value whose data, terminator included, is `bytes` long.
Location TextOfBytes(std::size_t bytes) { return TextValue(std::string(bytes - 1, 'x')); }

// Reads are compared in the form Asked gives them. StartSysInfo reads kFirst before kSecond.
const QString kFirst = Asked(kSysInfoPathLocation);
const QString kSecond = Asked(kSysInfoFolderLocation);
const QString kFolder = QStringLiteral("C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo");
const QString kFolderTool = kFolder + QStringLiteral("\\MSINFO32.EXE");

}  // namespace

// Each test fills the fakes, calls the dialog and then compares what the fakes logged: registry
// reads, file searches, starts and prompts.
class tst_sys_info_search : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void startSysInfo_data();
  void startSysInfo();
  void getKeyValue_data();
  void getKeyValue();
  void eachPressSearchesAgain();

 private:
  // Owns the fakes whose seams the dialog is built on, so it has to outlive dialog_.
  std::unique_ptr<FakeSeams> fakes_;
  // Does not own the dialog: cleanup deletes it, and the pointer turns null when the dialog is
  // gone.
  QPointer<frmAbout> dialog_;
};

// New fakes for every data row, so the logs start empty and can be compared whole.
void tst_sys_info_search::init() {
  fakes_ = std::make_unique<FakeSeams>();
  dialog_ = new frmAbout(fakes_->Seams());
}

void tst_sys_info_search::cleanup() {
  // The dialog goes first, while the fakes it was given still exist.
  delete dialog_;
  fakes_.reset();
}

// The rows follow one rule. A value found in the first location is started as it stands, with no
// file search. Only if it is missing is the second location read, its text joined to
// \MSINFO32.EXE, and the result started if the file search finds it. A failure on either way shows
// the message.
void tst_sys_info_search::startSysInfo_data() {
  QTest::addColumn<Location>("first");
  QTest::addColumn<Location>("second");
  QTest::addColumn<QStringList>("files");  // what the file search finds
  QTest::addColumn<bool>("start_succeeds");
  QTest::addColumn<QStringList>("asked");  // registry values read, in order
  QTest::addColumn<QStringList>("searched");
  QTest::addColumn<QStringList>("started");
  QTest::addColumn<bool>("unavailable");  // the message was shown

  const QString tool = QStringLiteral("C:\\Tools\\sysinfo.exe");
  const QStringList none;
  const QStringList first{kFirst};
  const QStringList both{kFirst, kSecond};

  QTest::newRow("first location started without a check")
      << Text(tool.toStdString()) << Location() << none << true << first << none
      << QStringList{tool} << false;
  QTest::newRow("first location wins over the second")
      << Text(tool.toStdString()) << Text(kFolder.toStdString()) << QStringList{kFolderTool} << true
      << first << none << QStringList{tool} << false;
  // Finding a value settles the choice: the start fails, and the second location is not read
  // although its tool exists.
  QTest::newRow("first location that cannot start; second not tried")
      << Text("C:\\nowhere.exe") << Text(kFolder.toStdString()) << QStringList{kFolderTool} << false
      << first << none << QStringList{"C:\\nowhere.exe"} << true;
  // An empty text still counts as found, so the empty path is handed to the starter.
  QTest::newRow("first location holds the empty text")
      << Text("") << Location() << none << false << first << none << QStringList{""} << true;
  QTest::newRow("non-ASCII path") << Text("C:\\ツール\\情報.exe") << Location() << none << true
                                  << first << none << QStringList{U("C:\\ツール\\情報.exe")}
                                  << false;
  // The length is needed to get past the NUL: 8 characters of path, the NUL and 4 of junk make 13.
  // Without it the string would end at the NUL and the row would test nothing.
  QTest::newRow("text cut at its first NUL")
      << Raw(kRegSz, std::string("C:\\a.exe\0junk", 13)) << Location() << none << true << first
      << none << QStringList{"C:\\a.exe"} << false;

  QTest::newRow("second location with the file")
      << Location() << Text(kFolder.toStdString()) << QStringList{kFolderTool} << true << both
      << QStringList{kFolderTool} << QStringList{kFolderTool} << false;
  QTest::newRow("second location without the file")
      << Location() << Text(kFolder.toStdString()) << none << true << both
      << QStringList{kFolderTool} << none << true;
  QTest::newRow("second location's tool that cannot start")
      << Location() << Text(kFolder.toStdString()) << QStringList{kFolderTool} << false << both
      << QStringList{kFolderTool} << QStringList{kFolderTool} << true;
  // The folder is not tidied before the join, so its own backslash and the added one both stay in
  // the path.
  QTest::newRow("second location's folder ending in a backslash: appended unchanged")
      << Location() << Text("C:\\MSInfo\\") << QStringList{"C:\\MSInfo\\\\MSINFO32.EXE"} << true
      << both << QStringList{"C:\\MSInfo\\\\MSINFO32.EXE"}
      << QStringList{"C:\\MSInfo\\\\MSINFO32.EXE"} << false;
  QTest::newRow("neither location")
      << Location() << Location() << none << true << both << none << none << true;

  // The sizes count the closing NUL, so 1023 bytes hold 1022 characters and 1024 bytes hold 1023.
  const QString path1022(1022, u'x');
  const QString path1023(1023, u'x');
  QTest::newRow("1023-byte value") << TextOfBytes(1023) << Location() << none << true << first
                                   << none << QStringList{path1022} << false;
  QTest::newRow("1024-byte value") << TextOfBytes(1024) << Location() << none << true << first
                                   << none << QStringList{path1023} << false;
  // One byte over the limit makes the value missing, not cut short, so the search moves on to the
  // second location.
  QTest::newRow("1025-byte value counts as missing")
      << TextOfBytes(1025) << Location() << none << true << both << none << none << true;
  QTest::newRow("1025-byte value in the first location; the second is used")
      << TextOfBytes(1025) << Text(kFolder.toStdString()) << QStringList{kFolderTool} << true
      << both << QStringList{kFolderTool} << QStringList{kFolderTool} << false;
  QTest::newRow("1025-byte value in the second location")
      << Location() << TextOfBytes(1025) << none << true << both << none << none << true;
  // The size is within the limit, but no NUL is found in all 1024 bytes. Unlike a value that is
  // too long, this does not lead on to the second location: nothing is started and the message is
  // shown.
  QTest::newRow("1024 bytes without a NUL end the search")
      << Raw(kRegSz, std::string(1024, 'x')) << Text(kFolder.toStdString())
      << QStringList{kFolderTool} << true << first << none << none << true;
  QTest::newRow("short data without a NUL is cut by the zeroed buffer")
      << Raw(kRegSz, "abc") << Location() << none << true << first << none << QStringList{"abc"}
      << false;

  // The number is written as &h and eight hex digits, so 0x1F becomes &h0000001F, and that text is
  // then started like any path.
  QTest::newRow("type 4 in the first location becomes &h text")
      << Location(DwordValue(0x1F)) << Location() << none << false << first << none
      << QStringList{"&h0000001F"} << true;
  // Here the number's text takes the place of the folder. The file search does not find the joined
  // path, so nothing is started.
  QTest::newRow("type 4 in the second location")
      << Location() << Location(DwordValue(0x0102A0B0)) << none << true << both
      << QStringList{"&h0102A0B0\\MSINFO32.EXE"} << none << true;
  // A type that is neither text nor a number is found without giving any text. The second location
  // is therefore not read, and the starter gets the empty path.
  QTest::newRow("binary value found but the path stays empty")
      << Raw(kRegBinary, "AB") << Text(kFolder.toStdString()) << QStringList{kFolderTool} << false
      << first << none << QStringList{""} << true;
  QTest::newRow("expandable text (type 2) found but the path stays empty")
      << Raw(kRegExpandSz, std::string("C:\\x.exe\0", 9)) << Location() << none << false << first
      << none << QStringList{""} << true;
}

void tst_sys_info_search::startSysInfo() {
  QFETCH(Location, first);
  QFETCH(Location, second);
  QFETCH(QStringList, files);
  QFETCH(bool, start_succeeds);
  QFETCH(QStringList, asked);
  QFETCH(QStringList, searched);
  QFETCH(QStringList, started);
  QFETCH(bool, unavailable);

  if (first) {
    fakes_->registry.Put(kSysInfoPathLocation, *first);
  }
  if (second) {
    fakes_->registry.Put(kSysInfoFolderLocation, *second);
  }
  fakes_->file_search.files = QSet<QString>(files.begin(), files.end());
  fakes_->starter.succeeds = start_succeeds;

  dialog_->StartSysInfo();

  // Whole lists are compared, so an extra read or another order fails as well. An empty list means
  // that the step was not reached.
  QCOMPARE(fakes_->registry.asked, asked);
  QCOMPARE(fakes_->file_search.searched, searched);
  QCOMPARE(fakes_->starter.started, started);
  if (unavailable) {
    // Exactly one message. A failed comparison leaves the test here, so the entry read below
    // exists.
    QCOMPARE(fakes_->prompter.prompts.size(), 1);
    QCOMPARE(fakes_->prompter.prompts[0].second, kUnavailable);
    QCOMPARE(fakes_->prompter.prompts[0].first, dialog_.data());
  } else {
    QVERIFY(fakes_->prompter.prompts.isEmpty());
  }
}

// The last column tells three outcomes apart: a missing value empties the text, a readable one
// replaces it, and one that is found but not readable as text, or has no NUL, leaves it alone.
void tst_sys_info_search::getKeyValue_data() {
  QTest::addColumn<Location>("stored");     // at kSysInfoPathLocation, if any
  QTest::addColumn<QString>("value_name");  // the name asked for
  QTest::addColumn<KeyValueResult>("result");
  QTest::addColumn<QString>("key_val_after");  // it held "previous"

  const QString path = Latin1(kSysInfoPathLocation.value_name);
  const auto found = KeyValueResult::kFound;
  const auto not_found = KeyValueResult::kNotFound;
  QTest::newRow("missing key") << Location() << path << not_found << "";
  QTest::newRow("missing value") << Text("x") << "OTHER" << not_found << "";
  QTest::newRow("value longer than 1024 bytes") << TextOfBytes(1025) << path << not_found << "";
  QTest::newRow("text") << Text("C:\\x.exe") << path << found << "C:\\x.exe";
  QTest::newRow("value names ignore case")
      << Text("C:\\x.exe") << path.toLower() << found << "C:\\x.exe";
  // Type 4 data has its low byte first: 78 56 34 12. Taken from the last byte back, it gives
  // &h12345678.
  QTest::newRow("type 4, last byte first")
      << Location(DwordValue(0x12345678)) << path << found << "&h12345678";
  QTest::newRow("type 4 zero") << Location(DwordValue(0)) << path << found << "&h00000000";
  // kFound alone does not promise that the text was written, so whatever the caller's variable
  // held before is still there.
  QTest::newRow("other type leaves KeyVal unchanged")
      << Raw(kRegMultiSz, std::string("a\0b\0\0", 5)) << path << found << "previous";
  // The missing NUL decides before the type does: the short binary value in startSysInfo_data
  // counts as found, while this one gives kUnterminated.
  QTest::newRow("1024 bytes without a NUL leave KeyVal unchanged")
      << Raw(kRegBinary, std::string(1024, '\x01')) << path << KeyValueResult::kUnterminated
      << "previous";
}

void tst_sys_info_search::getKeyValue() {
  QFETCH(Location, stored);
  QFETCH(QString, value_name);
  QFETCH(KeyValueResult, result);
  QFETCH(QString, key_val_after);

  if (stored) fakes_->registry.Put(kSysInfoPathLocation, *stored);
  // Not empty at the start, so that a text that was emptied can be told from one never touched.
  QString key_val = QStringLiteral("previous");
  QCOMPARE(dialog_->GetKeyValue(RegistryRoot::kLocalMachine, Latin1(kSysInfoPathLocation.key_path),
                                value_name, key_val),
           result);
  QCOMPARE(key_val, key_val_after);
}

// Nothing is kept between presses: each one reads the registry and starts anew.
void tst_sys_info_search::eachPressSearchesAgain() {
  // The first location stays unset, so each press has to read both: two presses make four reads,
  // two searches and two starts.
  fakes_->registry.Put(kSysInfoFolderLocation, *Text(kFolder.toStdString()));
  fakes_->file_search.files = {kFolderTool};

  // Goes through the button instead of calling StartSysInfo, so its connection is tested too.
  dialog_->cmdSysInfo->click();
  dialog_->cmdSysInfo->click();

  QCOMPARE(fakes_->registry.asked, (QStringList{kFirst, kSecond, kFirst, kSecond}));
  QCOMPARE(fakes_->file_search.searched, (QStringList{kFolderTool, kFolderTool}));
  QCOMPARE(fakes_->starter.started, (QStringList{kFolderTool, kFolderTool}));
  QVERIFY(fakes_->prompter.prompts.isEmpty());
}

QTEST_MAIN(tst_sys_info_search)
#include "tst_sys_info_search.moc"
