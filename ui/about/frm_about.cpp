// The version-information dialog: its controls, its handlers, and the search
// for the system-information tool.
#include "ui/about/frm_about.h"

#include <QCloseEvent>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <algorithm>
#include <optional>

#include "kanzaro/app_info.h"
#include "registry/sys_info_locations.h"
#include "registry/system_registry_store.h"
#include "ui/app_icon.h"
#include "ui/japanese_application.h"
#include "ui/platform_texts.h"
#include "ui/system_colours.h"
#include "ui/twips.h"
#include "window_texts/about_texts.h"

namespace kanzaro {
namespace {

// The dialog's own captions; its credits and notices keep their namespace.
using about_texts::kCaptionSuffix;
using about_texts::kInitialCaption;
using about_texts::kOkCaption;
using about_texts::kSysInfoAccessibleName;
using about_texts::kSysInfoCaption;
using about_texts::kTitleFont;
using about_texts::kUnavailable;
using about_texts::kVersionLead;

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// Without a colour of its own the label draws in the system's text colour.
void PlaceLabel(QLabel* label, const char* name, const QString& text, const QRect& geometry,
                const std::optional<QColor>& colour) {
  label->setObjectName(QString::fromLatin1(name));
  label->setText(text);
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (colour) SetTextColour(label, *colour);
}

void PlaceButton(QPushButton* button, const char* name, const QString& caption,
                 const QString& accessible_name, const QRect& geometry) {
  button->setObjectName(QString::fromLatin1(name));
  button->setText(caption);
  button->setAccessibleName(accessible_name);
  button->setGeometry(geometry);
}

// One line of the separator, from x1 to x2 at y (twips), `thickness` pixels.
void PlaceLine(QWidget* line, const char* name, int x1, int x2, int y, int thickness,
               const QColor& color) {
  line->setObjectName(QString::fromLatin1(name));
  line->setGeometry(Px(x1), Px(y), Px(x2) - Px(x1) + 1, thickness);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, color);
  line->setPalette(palette);
  line->setAutoFillBackground(true);
}

QString Latin1(std::string_view text) { return QString::fromLatin1(text); }

// "&h" and the value's bytes in hex, the last byte first.
QString DwordText(const std::vector<std::uint8_t>& bytes) {
  QString text = QStringLiteral("&h");
  std::for_each(bytes.rbegin(), bytes.rend(), [&](std::uint8_t byte) {
    text += QStringLiteral("%1").arg(unsigned{byte}, 2, 16, QLatin1Char('0')).toUpper();
  });
  return text;
}

}  // namespace

AboutSeams DefaultAboutSeams() {
  return {SystemRegistryStore(), DefaultFileSearch(), DefaultProgramStarter(),
          DefaultMessagePrompter(), HighContrastRequested()};
}

frmAbout::frmAbout(AboutSeams seams)
    : QDialog(nullptr),
      cmdOK(new QPushButton(this)),
      picIcon(new QLabel(this)),
      cmdSysInfo(new QPushButton(this)),
      lblDescription(new QLabel(this)),
      lblDisclaimer(new QLabel(this)),
      lblTitle(new QLabel(this)),
      lblVersion(new QLabel(this)),
      Label2(new QLabel(this)),
      Label3(new QLabel(this)),
      Label4(new QLabel(this)),
      Line1{new QWidget(this), new QWidget(this)},
      seams_(seams) {
  setObjectName(QStringLiteral("frmAbout"));
  // A tool window has no taskbar button; close box only, fixed size.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // Qt clears this for tool windows; without it the program would end when
  // the main window closes while the dialog is still open.
  setAttribute(Qt::WA_QuitOnClose, true);
  setAttribute(Qt::WA_DeleteOnClose, true);
  setWindowTitle(QString::fromUtf8(kInitialCaption));
  setFixedSize(Px(5955), Px(3390));

  BuildControls();
  BindEvents();
  Form_Load();
}

void frmAbout::BuildControls() {
  const QIcon icon = AppIcon();
  setWindowIcon(icon);
  setFont(JapaneseFont());  // as the program's start-up sets it for every widget

  PlaceButton(cmdOK, "cmdOK", QString::fromUtf8(kOkCaption), QString::fromUtf8(kOkCaption),
              TwipRect(4440, 2400, 1310, 345));
  cmdOK->setDefault(true);

  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setAccessibleName(QString::fromUtf8(kAppTitle));
  picIcon->setGeometry(TwipRect(240, 240, 540, 540));
  // Drawn for the screen's pixels: the 64 px picture at 200 %, not the 32 px one stretched.
  const QPixmap picture = icon.pixmap(QSize(32, 32), devicePixelRatioF());
  if (!picture.isNull()) {
    picIcon->setPixmap(picture);
    picIcon->resize(picture.deviceIndependentSize().toSize());  // sizes itself to its picture
  }

  PlaceButton(cmdSysInfo, "cmdSysInfo", QString::fromUtf8(kSysInfoCaption),
              QString::fromUtf8(kSysInfoAccessibleName), TwipRect(4440, 2880, 1310, 345));

  // The dialog's own colours, unless the system asks for high contrast: then
  // every text is drawn in the system's text colour, on the system's background.
  const std::optional<QColor> black =
      seams_.high_contrast ? std::nullopt : std::optional<QColor>(Qt::black);
  const std::optional<QColor> orange =
      seams_.high_contrast ? std::nullopt : std::optional<QColor>(QColor(255, 128, 0));

  PlaceLabel(lblDescription, "lblDescription",
             QString::fromUtf8(about_texts::kCreditsLead) + QString::fromUtf8(kVendor),
             TwipRect(1050, 1080, 4365, 330), black);
  PlaceLabel(lblDisclaimer, "lblDisclaimer", QString::fromUtf8(about_texts::kRedistribution),
             TwipRect(255, 2400, 3870, 825), black);
  lblDisclaimer->setWordWrap(true);

  PlaceLabel(lblTitle, "lblTitle", QString::fromUtf8(kAppTitle), TwipRect(1080, 240, 4845, 480),
             orange);
  QFont title_font = lblTitle->font();
  // Where that face is missing, the program's own gothics, then the default sans.
  title_font.setFamilies(QStringList{QString::fromUtf8(kTitleFont)} + JapaneseFamilies());
  title_font.setStyleHint(QFont::SansSerif);
  title_font.setPointSize(24);
  title_font.setBold(true);
  title_font.setUnderline(true);
  lblTitle->setFont(title_font);
  GrowLabelsToTheirFonts();

  PlaceLabel(lblVersion, "lblVersion", QString(), TwipRect(4440, 720, 885, 225), std::nullopt);
  PlaceLabel(Label2, "Label2", QString::fromUtf8(about_texts::kAcknowledgements),
             TwipRect(1080, 1320, 3885, 330), black);
  PlaceLabel(Label3, "Label3", QString::fromUtf8(kCopyright), TwipRect(1560, 1680, 2805, 330),
             black);
  PlaceLabel(Label4, "Label4", QString::fromUtf8(about_texts::kWebAddress),
             TwipRect(1680, 1920, 2805, 285), black);

  // An etched separator: the grey line lies over the upper half of the white.
  PlaceLine(Line1[0], "Line1_0", 120, 5669, 2280, 2, Qt::white);
  PlaceLine(Line1[1], "Line1_1", 120, 5684, 2280, 1, QColor(128, 128, 128));
  Line1[1]->raise();

  setTabOrder(cmdOK, cmdSysInfo);
  cmdOK->setFocus();
}

void frmAbout::GrowLabelsToTheirFonts() {
  // Other faces than the Windows one stand taller (the title's underline, the
  // version with Noto Sans CJK) or wrap the notice a line's fraction taller:
  // each label grows downwards, into the margin below it, never narrower.
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;  // the picture
    const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                         : QFontMetrics(label->font()).height();
    if (needed > label->height()) label->resize(label->width(), needed);
  }
}

void frmAbout::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) GrowLabelsToTheirFonts();
  QDialog::changeEvent(event);
}

void frmAbout::BindEvents() {
  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::Form_Load() {
  const QString title = QString::fromUtf8(kAppTitle);
  setWindowTitle(title + QString::fromUtf8(kCaptionSuffix));
  lblVersion->setText(
      QString::fromUtf8(kVersionLead) +
      QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
  lblTitle->setText(title);
}

void frmAbout::cmdOK_Click() { close(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::reject() { cmdOK_Click(); }

void frmAbout::ShowInTaskbar() {
  if (windowType() != Qt::Tool) return;
  const bool shown = isVisible();
  const QPoint where = pos();
  // New flags give a new native window, hidden until shown again.
  setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  if (shown) {
    move(where);
    show();
  }
}

void frmAbout::closeEvent(QCloseEvent* event) {
  // Closing is always allowed; QDialog's own handler would route it through
  // reject() back to here.
  event->accept();
}

void frmAbout::StartSysInfo() {
  const auto read = [this](const RegistryLocation& where, QString& value) {
    return GetKeyValue(RegistryRoot::kLocalMachine, Latin1(where.key_path),
                       Latin1(where.value_name), value);
  };
  bool started = false;
  QString sys_info_path;
  // A value that cannot be read as text ends the search, like any failure.
  const KeyValueResult first = read(kSysInfoPathLocation, sys_info_path);
  if (first == KeyValueResult::kFound) {
    // The first location is used as it stands, without a check.
    started = seams_.starter.Start(sys_info_path);
  } else if (first == KeyValueResult::kNotFound &&
             read(kSysInfoFolderLocation, sys_info_path) == KeyValueResult::kFound) {
    const QString program = sys_info_path + Latin1(kSysInfoFileName);
    started = seams_.file_search.FindsOrdinaryFile(program) && seams_.starter.Start(program);
  }
  if (!started) seams_.prompter.ShowMessage(this, QString::fromUtf8(kUnavailable));
}

KeyValueResult frmAbout::GetKeyValue(RegistryRoot KeyRoot, const QString& KeyName,
                                     const QString& SubKeyRef, QString& KeyVal) const {
  const std::optional<RegistryValue> value = seams_.registry.ReadValue(
      KeyRoot, KeyName.toLocal8Bit().toStdString(), SubKeyRef.toLocal8Bit().toStdString());
  if (!value) {
    KeyVal.clear();
    return KeyValueResult::kNotFound;
  }

  // The value as it lands in a zeroed buffer of that capacity, cut at its first NUL.
  std::array<char, kRegistryValueCapacity> buffer{};
  std::copy_n(value->data.begin(), std::min(value->data.size(), buffer.size()), buffer.begin());
  const auto nul = std::find(buffer.begin(), buffer.end(), '\0');
  if (nul == buffer.end()) return KeyValueResult::kUnterminated;
  const QString text =
      QString::fromLocal8Bit(buffer.data(), static_cast<qsizetype>(nul - buffer.begin()));

  switch (value->type) {
    case kRegSz:
      KeyVal = text;
      break;
    case kRegDword:
      KeyVal = DwordText(value->data);
      break;
    default:
      break;  // found, but not a kind the dialog reads
  }
  return KeyValueResult::kFound;
}

}  // namespace kanzaro
