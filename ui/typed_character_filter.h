// An event filter that hands every character typed into a widget, by key or
// through an input method, to a judge that may discard it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QInputMethodEvent;
class QKeyEvent;

namespace kanzaro {

class TypedCharacterFilter : public QObject {
 public:
  // Called once per typed character, a whole code point; true keeps it.
  using Judge = std::function<bool(char32_t character)>;

  TypedCharacterFilter(Judge judge, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FilterKey(QObject* watched, const QKeyEvent& event);
  bool FilterInputMethod(QObject* watched, const QInputMethodEvent& event);
  QString Kept(const QString& text) const;
  void Forward(QObject* watched, QEvent& event);

  Judge judge_;
  bool forwarding_ = false;
};

}  // namespace kanzaro
