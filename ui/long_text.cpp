// A long text kept beside its line edit, as two dynamic properties.
#include "ui/long_text.h"

#include <QLineEdit>
#include <QVariant>

namespace kanzaro {
namespace {

constexpr char kWholeText[] = "kanzaroWholeText";
constexpr char kShownText[] = "kanzaroShownText";
constexpr char kWatched[] = "kanzaroWholeTextWatched";

void Forget(QLineEdit& box) {
  box.setProperty(kWholeText, QVariant());
  box.setProperty(kShownText, QVariant());
}

}  // namespace

void SetBoxText(QLineEdit& box, const QString& text) {
  if (text.size() <= kLongTextLength) {
    box.setText(text);  // its change signal forgets a long text kept
    Forget(box);
    return;
  }
  if (!box.property(kWatched).toBool()) {
    QObject::connect(&box, &QLineEdit::textChanged, &box, [&box](const QString& now) {
      if (now != box.property(kShownText).toString()) Forget(box);
    });
    box.setProperty(kWatched, true);
  }
  const QString shown = text.left(kLongTextShown) + QChar(0x2026);
  Forget(box);
  box.setText(shown);
  box.setProperty(kWholeText, text);  // shares the text, copies nothing
  box.setProperty(kShownText, shown);
}

QString BoxText(const QLineEdit& box) {
  const QVariant whole = box.property(kWholeText);
  return whole.isValid() ? whole.toString() : box.text();
}

bool ShowsShortened(const QLineEdit& box) { return box.property(kWholeText).isValid(); }

}  // namespace kanzaro
