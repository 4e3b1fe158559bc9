// The application as the program's start-up makes it: Qt's own texts in
// Japanese whatever the system's language, and one gothic face for every
// widget, menu and message box, in which every text of both windows fits.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>

#include "about_fakes.h"
#include "main_form_fixture.h"
#include "ui/about/frm_about.h"
#include "ui/japanese_application.h"
#include "ui/main_form.h"
#include "ui/platform_texts.h"

using namespace kanzaro;
using namespace kanzaro::testing;

namespace {

// A menu entry without its access key and shortcut: "元に戻す(&U)\tCtrl+Z" -> "元に戻す".
QString Bare(QString text) {
  text = text.section(u'\t', 0, 0);
  text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
  return text.trimmed();
}

// Whether `text` fits `widget` as drawn in `font`: a button's text inside the
// part of the button the style draws text in.
bool Fits(QWidget* widget, const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  QRect room = widget->rect();
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  }
  const QString shown = QString(text).remove(u'&');
  return metrics.horizontalAdvance(shown) <= room.width() && metrics.height() <= room.height();
}

}  // namespace

class tst_japanese_application : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void contextMenuInJapanese();
  void standardButtonsInJapanese();
  void oneFaceEverywhere();
  void oneFamilyOfTheList_data();
  void oneFamilyOfTheList();
  void fontNamesTheFaceTheListGives();
  void textsFitInEachFace_data();
  void textsFitInEachFace();

 private:
  RecordingPrompter prompter_;
};

void tst_japanese_application::initTestCase() {
  // The tests run in whatever locale the machine has; the program is Japanese in all.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  MakeApplicationJapanese();
}

void tst_japanese_application::cleanup() {
  QApplication::setFont(JapaneseFont());
  QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The input box's context menu, as a right click opens it.
void tst_japanese_application::contextMenuInJapanese() {
  const std::unique_ptr<main_form> form(new main_form(prompter_));
  QTest::keyClicks(form->Text1, QStringLiteral("12"));
  const std::unique_ptr<QMenu> menu(form->Text1->createStandardContextMenu());
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) entries << Bare(action->text());
  }
  QCOMPARE(entries, (QStringList{U("元に戻す"), U("やり直す"), U("切り取り"), U("コピー"),
                                 U("貼り付け"), U("削除"), U("すべてを選択")}));
  QCOMPARE(QFontInfo(menu->font()).family(), QFontInfo(JapaneseFont()).family());
}

void tst_japanese_application::standardButtonsInJapanese() {
  QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
  QCOMPARE(Bare(buttons.button(QDialogButtonBox::Cancel)->text()), U("キャンセル"));
  QCOMPARE(Bare(buttons.button(QDialogButtonBox::Close)->text()), U("閉じる"));
}

// The platform's own fonts for menus, message boxes and tooltips give way to
// the one face too.
void tst_japanese_application::oneFaceEverywhere() {
  const QFont expected = JapaneseFont();
  QCOMPARE(QApplication::font().families(), expected.families());
  QCOMPARE(QApplication::font().pointSize(), 9);
  for (const char* kind : {"QMenu", "QMessageBox", "QToolTip", "QPushButton", "QComboBox",
                           "QLineEdit", "QLabel", "QHeaderView", "QAbstractItemView"}) {
    QCOMPARE(QApplication::font(kind), expected);
  }
  const QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kanzaro"), kNoInput, QMessageBox::Ok);
  QCOMPARE(box.font(), expected);
  QCOMPARE(box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font(), expected);
}

// A machine's faces as a table: what a font naming one family, or the whole
// list, is drawn in.
void tst_japanese_application::oneFamilyOfTheList_data() {
  QTest::addColumn<QString>("first_alone");  // what the first family alone gives
  QTest::addColumn<QString>("whole_list");   // what the whole list gives
  QTest::addColumn<QStringList>("expected");
  const QStringList list{QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                         QStringLiteral("VL PGothic")};
  QTest::newRow("the first is here") << list[0] << list[0] << QStringList{list[0]};
  QTest::newRow("the first, in another case")
      << QStringLiteral("ipapgothic") << list[0] << QStringList{list[0]};
  // Alone, a missing family gives the platform's substitute; the list may
  // give another face, which is the one to keep.
  QTest::newRow("the list gives a later one") << list[2] << list[1] << QStringList{list[1]};
  // A face none of them names (none installed, or a name the platform
  // translates): the list stays, so the face stays what the list gives.
  QTest::newRow("none of them") << QStringLiteral("DejaVu Sans") << QStringLiteral("DejaVu Sans")
                                << list;
  QTest::newRow("a name within one") << QStringLiteral("VL") << QStringLiteral("VL") << list;
  QTest::newRow("nothing") << QString() << QString() << list;
}

void tst_japanese_application::oneFamilyOfTheList() {
  QFETCH(QString, first_alone);
  QFETCH(QString, whole_list);
  QFETCH(QStringList, expected);
  const QStringList list{QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                         QStringLiteral("VL PGothic")};
  const auto face_of = [&](const QStringList& families) {
    if (families == list) return whole_list;
    if (families == QStringList{list[0]}) return first_alone;
    qFatal("asked for a font of other families");
  };
  QCOMPARE(FamiliesToSet(list, face_of), expected);
}

// The font draws in the face a font naming the whole list draws in, at the
// same size, and names that face alone wherever it is one of the list (a
// list makes Qt search fallback faces for every script before the first
// paint).
void tst_japanese_application::fontNamesTheFaceTheListGives() {
  QFont whole_list;
  whole_list.setFamilies(JapaneseFamilies());
  whole_list.setStyleHint(QFont::SansSerif);
  whole_list.setPointSize(9);
  const QFontInfo given(whole_list);
  const QFont font = JapaneseFont();
  QCOMPARE(QFontInfo(font).family(), given.family());
  QCOMPARE(QFontInfo(font).pointSize(), given.pointSize());
  QCOMPARE(QFontMetrics(font).height(), QFontMetrics(whole_list).height());
  if (JapaneseFamilies().contains(given.family(), Qt::CaseInsensitive)) {
    QCOMPARE(font.families().size(), 1);
  } else {
    QCOMPARE(font.families(), JapaneseFamilies());
  }
}

void tst_japanese_application::textsFitInEachFace_data() {
  QTest::addColumn<QString>("family");  // empty: the list as it resolves here
  QTest::newRow("the list as it resolves") << QString();
  for (const QString& family : JapaneseFamilies()) {
    if (QFontDatabase::hasFamily(family)) QTest::newRow(qPrintable(family)) << family;
  }
}

// The windows are of fixed size: every caption of both, and every entry of
// the category list, fits its box whichever of the faces is installed.
void tst_japanese_application::textsFitInEachFace() {
  QFETCH(QString, family);
  QFont font = JapaneseFont();
  if (!family.isEmpty()) font.setFamilies({family});
  QApplication::setFont(font);
  qInfo("%s", qPrintable(QFontInfo(font).family()));

  const std::unique_ptr<main_form> form(new main_form(prompter_));
  form->setFont(font);
  QList<QPair<QWidget*, QString>> texts;
  for (QLabel* label : form->findChildren<QLabel*>()) texts.append({label, label->text()});
  for (QPushButton* button : form->findChildren<QPushButton*>())
    texts.append({button, button->text()});
  texts.append({form->Command3, kFinished});
  for (int i = 0; i < form->Combo1->count(); ++i) {
    texts.append({form->Combo1->view(), form->Combo1->itemText(i)});
  }
  for (const auto& [widget, text] : texts) {
    QVERIFY2(Fits(widget, text, font), qPrintable(widget->objectName() + u' ' + text));
  }

  about_testing::FakeSeams fakes;
  const std::unique_ptr<frmAbout> about(new frmAbout(fakes.Seams()));
  about->setFont(font);
  for (QPushButton* button : about->findChildren<QPushButton*>()) {
    QVERIFY2(Fits(button, button->text(), font), qPrintable(button->text()));
  }
  for (QLabel* label : about->findChildren<QLabel*>()) {
    if (label->text().isEmpty() || label == about->lblTitle) continue;
    if (label->wordWrap()) {
      QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
    } else {
      QVERIFY2(Fits(label, label->text(), font), qPrintable(label->text()));
    }
  }
}

QTEST_MAIN(tst_japanese_application)
#include "tst_japanese_application.moc"
