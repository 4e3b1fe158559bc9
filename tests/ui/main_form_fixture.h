// Shared by the main window's tests: a prompter that records each prompt with
// the window's state at that moment, the set-up and tear-down of each test
// function, and helpers that drive the window with real mouse and key events.
#pragma once

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include "ui/main_form.h"
#include "ui/message_prompter.h"

namespace kanzaro::testing {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

inline const QString kPrompt = U("単位換算しますのでここを押してください");
inline const QString kFinished = U("単位換算が終了しました");
inline const QString kNoCategory = U("分類を指定してください");
inline const QString kNoInput = U("変換元に数値を入力してください");
inline const QString kNotANumber = U("文字列は入力できません");

// What the window looked like when a prompt appeared.
struct Prompt {
  QString text;
  QWidget* parent = nullptr;
  QString text1;
  QString text2;
  QString caption;
};

// Answers every prompt at once, as if OK had been pressed.
class RecordingPrompter final : public MessagePrompter {
 public:
  void ShowMessage(QWidget* parent, const QString& prompt) override {
    Prompt seen{prompt, parent, {}, {}, {}};
    if (const auto* form = qobject_cast<const main_form*>(parent)) {
      seen.text1 = form->Text1->text();
      seen.text2 = form->Text2->text();
      seen.caption = form->Command3->text();
    }
    prompts.append(seen);
  }

  QStringList Texts() const {
    QStringList texts;
    for (const Prompt& prompt : prompts) texts.append(prompt.text);
    return texts;
  }

  QList<Prompt> prompts;
};

// A window as the program shows it, exposed on the offscreen screen.
inline main_form* ShowForm(MessagePrompter& prompter) {
  auto* form = new main_form(prompter);
  form->show();
  if (!QTest::qWaitForWindowExposed(form)) return nullptr;
  return form;
}

inline QLocale JapaneseLocale() { return QLocale(QLocale::Japanese, QLocale::Japan); }

// A test class of the main window derives from this, calls SetUpForm() in
// its init() and TearDownForm() in its cleanup().
class MainFormTest : public QObject {
 protected:
  // Makes `locale` the default, forgets earlier prompts and shows a new
  // window; false when the window never got on screen.
  [[nodiscard]] bool SetUpForm(const QLocale& locale = QLocale::system()) {
    QLocale::setDefault(locale);
    prompter_.prompts.clear();
    form_ = ShowForm(prompter_);
    return !form_.isNull();
  }

  // Deletes the window and restores the system's locale; false when a window
  // of the test is left over.
  [[nodiscard]] bool TearDownForm() {
    delete form_;
    QLocale::setDefault(QLocale::system());
    return QApplication::topLevelWidgets().isEmpty();
  }

  RecordingPrompter prompter_;
  QPointer<main_form> form_;
};

// Chooses `row` the way a user does: opens the list with the mouse and
// clicks the entry.
[[nodiscard]] inline bool Choose(QComboBox* list, int row) {
  QTest::mouseClick(list, Qt::LeftButton);
  QAbstractItemView* view = list->view();
  if (!QTest::qWaitFor([view] { return view->isVisible(); })) return false;
  const QModelIndex index = list->model()->index(row, list->modelColumn());
  view->scrollTo(index);
  const QPoint entry = view->visualRect(index).center();
  // The pointer travels across the list to the entry first, as a hand does;
  // the list ignores a release near the click that opened it.
  QTest::mouseMove(view->viewport(), view->viewport()->rect().bottomRight());
  QTest::mouseMove(view->viewport(), entry);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry);
  return QTest::qWaitFor([view] { return !view->isVisible(); }) && list->currentIndex() == row;
}

// Chooses the category, then the source and target units, as a user does.
[[nodiscard]] inline bool ChooseUnits(main_form* form, int category, int source, int target) {
  return Choose(form->Combo1, category) && Choose(form->Combo2, source) &&
         Choose(form->Combo3, target);
}

// The columns of a table of conversions: category, source, target (indexes),
// input and result.
inline void AddConversionColumns() {
  QTest::addColumn<int>("category");
  QTest::addColumn<int>("source");
  QTest::addColumn<int>("target");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("result");
}

// Replaces the input by keyboard alone (select all, then type), so that no
// click in Text1 resets the caption.
inline void Retype(QLineEdit* box, const QString& text) {
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
}

// Opens the box's context menu and chooses the entry that names `key`.
[[nodiscard]] inline bool ChooseFromContextMenu(QLineEdit* box, QKeySequence::StandardKey key) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                          box->mapToGlobal(box->rect().center()));
  QApplication::sendEvent(box, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  const QString shortcut = u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
  bool chosen = false;
  for (QAction* action : menu->actions()) {
    if (!chosen && action->text().endsWith(shortcut)) {
      action->trigger();
      chosen = true;
    }
  }
  menu->close();
  return chosen;
}

inline void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

inline QStringList Items(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items.append(list->itemText(i));
  return items;
}

// What a screen reader is told about the widget.
inline QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(kind) : QString();
}

}  // namespace kanzaro::testing
