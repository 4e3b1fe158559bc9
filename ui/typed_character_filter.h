// An event filter that hands every character typed into a widget, by key or
// through an input method, to a judge that may discard it.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QInputMethodEvent;
class QKeyEvent;

namespace kanzaro {

class TypedCharacterFilter : public QObject {
 public:
  // Called once per character with its code (the UTF-16 unit, or -1 beyond
  // the BMP); setting the code to 0 discards the character.
  using Judge = std::function<void(std::int16_t& keyascii)>;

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
