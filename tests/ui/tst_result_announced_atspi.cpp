// What a screen reader on a Linux desktop learns of each conversion over
// AT-SPI: the result box's new text comes as a text-changed event, and the
// box, asked over the bus, names itself, holds the whole result and has its
// caret at the start, where its view is. Run by on_accessibility_bus.sh.
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QList>
#include <QTest>

#include "engine/category_list.h"
#include "main_form_fixture.h"
#include "ui/main_form.h"

using namespace kanzaro;
using namespace kanzaro::categories;
using namespace kanzaro::testing;

namespace {

const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kEventInterface = QStringLiteral("org.a11y.atspi.Event.Object");

// One object:text-changed event: who sent it, and what it says was inserted.
struct TextChange {
  QString service;
  QString path;
  QString kind;  // "insert" or "delete"
  QString text;
};

}  // namespace

class tst_result_announced_atspi : public MainFormTest {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup() { QVERIFY(TearDownForm()); }

  void eachResultAnnounced();

 public slots:
  void OnTextChanged(const QDBusMessage& message);

 private:
  // The last insertion of exactly `text`, once it has come.
  const TextChange* Inserted(const QString& text) const;
  QVariant Property(const TextChange& from, const QString& interface, const QString& name);

  QDBusConnection bus_{QString()};
  QList<TextChange> changes_;
};

void tst_result_announced_atspi::initTestCase() {
  // Where the accessibility bus is, as the session bus tells a screen reader.
  const QDBusMessage where = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
      QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
      QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
  const QString address = where.arguments().value(0).toString();
  QVERIFY2(!address.isEmpty(), "no AT-SPI bus: run this suite through on_accessibility_bus.sh");
  bus_ = QDBusConnection::connectToBus(address, QStringLiteral("screen-reader"));
  QVERIFY2(bus_.isConnected(), qPrintable(bus_.lastError().message()));
  QVERIFY(bus_.connect(QString(), QString(), kEventInterface, QStringLiteral("TextChanged"), this,
                       SLOT(OnTextChanged(QDBusMessage))));
  // As a screen reader does: the bridge sends only the events someone listens to.
  QDBusMessage subscribe =
      QDBusMessage::createMethodCall(kRegistry, QStringLiteral("/org/a11y/atspi/registry"),
                                     kRegistry, QStringLiteral("RegisterEvent"));
  // Properties none, and the events of every application.
  subscribe << QStringLiteral("object:text-changed") << QStringList() << QString();
  const QDBusMessage reply = bus_.call(subscribe);
  QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

void tst_result_announced_atspi::init() {
  QVERIFY(SetUpForm(JapaneseLocale()));
  // Keys go to the active window: on an X server without a window manager
  // the window is made active by hand.
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_, 30000));
}

void tst_result_announced_atspi::OnTextChanged(const QDBusMessage& message) {
  const QList<QVariant> arguments = message.arguments();
  if (arguments.size() < 4) return;
  changes_.append({message.service(), message.path(), arguments.at(0).toString(),
                   arguments.at(3).value<QDBusVariant>().variant().toString()});
}

const TextChange* tst_result_announced_atspi::Inserted(const QString& text) const {
  for (auto change = changes_.crbegin(); change != changes_.crend(); ++change) {
    if (change->kind == QLatin1String("insert") && change->text == text) return &*change;
  }
  return nullptr;
}

QVariant tst_result_announced_atspi::Property(const TextChange& from, const QString& interface,
                                              const QString& name) {
  QDBusMessage get = QDBusMessage::createMethodCall(
      from.service, from.path, QStringLiteral("org.freedesktop.DBus.Properties"),
      QStringLiteral("Get"));
  get << interface << name;
  // The box answers from this very process: wait with its events running.
  const QDBusMessage reply = bus_.call(get, QDBus::BlockWithGui);
  return reply.arguments().isEmpty() ? QVariant()
                                     : reply.arguments().first().value<QDBusVariant>().variant();
}

void tst_result_announced_atspi::eachResultAnnounced() {
  // The lists are chosen as their activation reports a user's choice: this
  // test is about the result box, and on a real X server with the bridge on
  // a list's popup sometimes never maps on a loaded machine.
  const auto choose = [](QComboBox* list, int row) {
    list->setCurrentIndex(row);
    emit list->activated(row);
  };
  choose(form_->Combo1, kLength);
  choose(form_->Combo2, length::kM);
  choose(form_->Combo3, length::kKm);
  QCOMPARE(form_->Combo3->currentIndex(), static_cast<int>(length::kKm));
  const QStringList inputs{QStringLiteral("-1.23456789012345E-11"), QStringLiteral("2500")};
  const QStringList results{QStringLiteral("-1.23456789012345E-14"), QStringLiteral("2.5")};
  for (int i = 0; i < inputs.size(); ++i) {
    Retype(form_->Text1, inputs.at(i));
    // The bridge holds each key back until the registry has offered it to
    // the screen reader's key listeners, then hands it on.
    // Each key waits for the registry's answer, which a busy machine delays.
    QTRY_COMPARE_WITH_TIMEOUT(form_->Text1->text(), inputs.at(i), 30000);
    Click(form_->Command3);
    QCOMPARE(prompter_.Texts(), QStringList());
    QCOMPARE(form_->Text2->text(), results.at(i));
    QTRY_VERIFY_WITH_TIMEOUT(Inserted(results.at(i)), 30000);
    const TextChange change = *Inserted(results.at(i));
    const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");
    const QString text = QStringLiteral("org.a11y.atspi.Text");
    QCOMPARE(Property(change, accessible, QStringLiteral("Name")).toString(), U("変換結果"));
    QCOMPARE(Property(change, text, QStringLiteral("CharacterCount")).toInt(),
             results.at(i).size());
    QCOMPARE(Property(change, text, QStringLiteral("CaretOffset")).toInt(), 0);
  }
}

QTEST_MAIN(tst_result_announced_atspi)
#include "tst_result_announced_atspi.moc"
