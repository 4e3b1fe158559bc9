// The main window's controls, layout and event handlers.
#include "ui/main_form.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/catalogue.h"
#include "kanzaro/app_info.h"
#include "ui/app_icon.h"
#include "ui/box_clipboard.h"
#include "ui/fitted_list.h"
#include "ui/japanese_application.h"
#include "ui/module1.h"
#include "ui/twips.h"
#include "ui/typed_character_filter.h"

namespace kanzaro {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLineEdit* MakeTextBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A line edit keeps only its first 32,767 characters by default and drops
  // the rest of a paste silently; a shortened number would convert as another.
  box->setMaxLength(std::numeric_limits<int>::max());
  return box;
}

void Describe(QWidget* control, const char* tooltip) {
  control->setToolTip(Utf8(tooltip));
  control->setAccessibleDescription(Utf8(tooltip));
}

// The code text1_keypress is handed for a typed character: its UTF-16 unit,
// or -1 beyond the BMP.
std::int16_t KeyAsciiOf(char32_t character) {
  constexpr char32_t kLastOneUnitCharacter = 0xFFFF;
  return character <= kLastOneUnitCharacter
             ? static_cast<std::int16_t>(static_cast<std::uint16_t>(character))
             : std::int16_t{-1};
}

// The characters Text1 always takes besides the digits: backspace and the
// signs of a number.
constexpr std::int16_t kBackspace = '\b';
constexpr std::int16_t kExponent = 'e';
constexpr std::int16_t kExponentCapital = 'E';
constexpr std::int16_t kMinus = '-';
constexpr std::int16_t kPoint = '.';

bool IsKeyAsciiDecimalSeparator(std::int16_t keyascii) {
  const QString separator = QLocale().decimalPoint();
  return separator.size() == 1 && keyascii == static_cast<std::int16_t>(separator.at(0).unicode());
}

}  // namespace

main_form::main_form(MessagePrompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Combo1(new FittedList(this)),
      Text1(MakeTextBox(this)),
      Combo2(new FittedList(this)),
      Combo3(new FittedList(this)),
      Command3(new QPushButton(this)),
      Command1(new QPushButton(this)),
      Command2(new QPushButton(this)),
      Text2(MakeTextBox(this)),
      Label1(new QLabel(this)),
      Label2(new QLabel(this)),
      Label3(new QLabel(this)),
      Label4(new QLabel(this)),
      Label5(new QLabel(this)),
      prompter_(prompter) {
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  BindEvents();
  Form_Load();
}

void main_form::SetVersionDialogOpener(std::function<void()> opener) {
  version_dialog_opener_ = std::move(opener);
}

void main_form::SetConvertCaption(const QString& caption) {
  Command3->setText(caption);
  Command3->setAccessibleName(caption);
}

void main_form::BuildControls() {
  setWindowTitle(Utf8(kAppTitle));
  setWindowIcon(AppIcon());
  setFixedSize(Px(kMainFormWidth), Px(kMainFormHeight));
  // The application's face, also when the window is made without the
  // program's start-up (as the tests make it).
  setFont(JapaneseFont());

  // The designer names of the members; every row of kMainFormControls names one.
  const std::pair<std::string_view, QWidget*> members[] = {
      {"Combo1", Combo1},     {"Text1", Text1},       {"Combo2", Combo2},     {"Combo3", Combo3},
      {"Command3", Command3}, {"Command1", Command1}, {"Command2", Command2}, {"Text2", Text2},
      {"Label1", Label1},     {"Label2", Label2},     {"Label3", Label3},     {"Label4", Label4},
      {"Label5", Label5},
  };
  static_assert(std::size(kMainFormControls) == std::size(members));
  const auto member = [&members](const char* name) {
    const auto* found = std::find_if(std::begin(members), std::end(members),
                                     [name](const auto& entry) { return entry.first == name; });
    if (found == std::end(members)) qFatal("main_form has no control %s", name);
    return found->second;
  };

  // Every control, in tab order (the labels take no focus): its place in
  // twips, the caption of a label or a button, the tooltip, which a screen
  // reader also gives, and for a list or a box the label that names it.
  for (const MainFormControl& row : kMainFormControls) {
    QWidget* control = member(row.name);
    control->setObjectName(QString::fromLatin1(row.name));
    control->setGeometry(TwipRect(row.left, row.top, row.width, row.height));
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(Utf8(row.caption));
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      // A button is announced by its caption.
      button->setText(Utf8(row.caption));
      button->setAccessibleName(button->text());
      button->setDefault(row.default_button);
    }
    // Locked: the text can be focused and selected but not changed.
    if (auto* box = qobject_cast<QLineEdit*>(control)) box->setReadOnly(row.locked);
    if (row.tooltip) Describe(control, row.tooltip);
  }
  // Second, once every label has its caption: lists and boxes are announced by
  // the label above them, read without the leading space of " 分類".
  QWidget* previous = nullptr;
  for (const MainFormControl& row : kMainFormControls) {
    QWidget* control = member(row.name);
    if (row.named_by) {
      auto* label = static_cast<QLabel*>(member(row.named_by));
      label->setBuddy(control);
      control->setAccessibleName(label->text().trimmed());
    }
    if (control->focusPolicy() == Qt::NoFocus) continue;
    if (previous) setTabOrder(previous, control);
    previous = control;
  }

  Combo1->setFocus();
}

void main_form::BindEvents() {
  // activated, not currentIndexChanged: only the user's own choice is a click.
  connect(Combo1, &QComboBox::activated, this, &main_form::Combo1_Click);
  connect(Combo2, &QComboBox::activated, this, &main_form::Combo2_Click);
  connect(Combo3, &QComboBox::activated, this, &main_form::Combo3_Click);
  connect(Command3, &QPushButton::clicked, this, &main_form::Command3_Click);
  connect(Command2, &QPushButton::clicked, this, &main_form::Command2_Click);
  connect(Command1, &QPushButton::clicked, this, &main_form::Command1_Click);
  Text1->installEventFilter(this);  // mouse clicks, for Text1_Click
  Text1->installEventFilter(new BoxClipboard(Text1));
  Text2->installEventFilter(new BoxClipboard(Text2));
  Text1->installEventFilter(new TypedCharacterFilter(
      [this](char32_t character) {
        std::int16_t keyascii = KeyAsciiOf(character);
        text1_keypress(keyascii);
        return keyascii != 0;
      },
      Text1));
}

void main_form::Form_Load() {
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    Combo1->addItem(Utf8(category.name));
  }
  // Appending to an empty list selects its first entry; the list starts with none.
  Combo1->setCurrentIndex(-1);
}

void main_form::Combo1_Click() {
  Text1->setText(QString());
  Text2->setText(QString());
  Combo2->clear();
  Combo3->clear();
  const auto index = static_cast<std::int16_t>(Combo1->currentIndex());
  if (!UnitCatalogue::IsCategoryIndex(index)) return;
  const UnitCategory& category = UnitCatalogue::Category(index);
  for (const UnitName& unit : category.units) Combo2->addItem(Utf8(unit.text));
  Combo2->setCurrentText(Combo2->itemText(0));
  for (const UnitName& unit : category.units) Combo3->addItem(Utf8(unit.text));
  Combo3->setCurrentText(Combo3->itemText(0));
}

void main_form::text1_keypress(std::int16_t& keyascii) {
  if (keyascii >= '0' && keyascii <= '9') return;
  switch (keyascii) {
    case kBackspace:
    case kExponent:
    case kExponentCapital:
    case kMinus:
    case kPoint:
      return;
    default:
      break;
  }
  // The user's own decimal separator too, so that "1,5" can be typed where the
  // comma is one; a group separator never passes.
  if (IsKeyAsciiDecimalSeparator(keyascii)) return;
  keyascii = 0;
}

void main_form::Text1_Click() { Module1::ResetConvertCaption(*this); }

void main_form::Combo2_Click() { Module1::ResetConvertCaption(*this); }

void main_form::Combo3_Click() { Module1::ResetConvertCaption(*this); }

void main_form::Command3_Click() {
  if (Combo1->currentText().isEmpty()) {
    prompter_.ShowMessage(this, Utf8(kNoCategoryPrompt));
    return;
  }
  if (Text1->text().isEmpty()) {
    prompter_.ShowMessage(this, Utf8(kNoInputPrompt));
    return;
  }
  Module1::ConvertUnits(*this);
  SetConvertCaption(Utf8(kConvertFinishedCaption));
}

void main_form::Command2_Click() {
  if (version_dialog_opener_) version_dialog_opener_();
}

void main_form::Command1_Click() {
  // close() hides the window and then unloads it (WA_DeleteOnClose destroys it
  // with its controls). A hide() of its own first would make the close that of
  // a hidden window, which Qt does not count as the last window closing.
  close();
}

void main_form::keyPressEvent(QKeyEvent* event) {
  // QDialog would reject() on Escape and so close the window; nothing here
  // closes on Escape. The close box still works: it does not come this way.
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool main_form::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && Text1->rect().contains(mouse->position().toPoint())) {
      Text1_Click();
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kanzaro
