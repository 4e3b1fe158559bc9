// The main window's binding of the conversion, and the caption reset.
#include "ui/module1.h"

#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <cstdint>

#include "engine/catalogue.h"
#include "engine/conversion.h"
#include "ui/long_text.h"
#include "ui/main_form.h"
#include "ui/text_start_view.h"

namespace kanzaro::Module1 {

void ConvertUnits(main_form& form) {
  const QByteArray input = BoxText(*form.Text1).toUtf8();
  ConversionRequest request;
  request.InputText = std::string_view(input.constData(), static_cast<std::size_t>(input.size()));
  request.TargetIndex = static_cast<std::int16_t>(form.Combo3->currentIndex());
  request.CategoryIndex = static_cast<std::int16_t>(form.Combo1->currentIndex());
  if (UnitCatalogue::IsCategoryIndex(request.CategoryIndex)) {
    request.SourceIndex = static_cast<std::int16_t>(form.Combo2->currentIndex());
  }
  const QByteArray separator = QLocale().decimalPoint().toUtf8();
  request.DecimalSeparator =
      std::string_view(separator.constData(), static_cast<std::size_t>(separator.size()));

  const ConversionResult result = kanzaro::ConvertUnits(request);
  switch (result.Outcome) {
    case ConversionOutcome::Converted:
      SetBoxText(*form.Text2, QString::fromUtf8(result.ResultText.data(),
                                                static_cast<qsizetype>(result.ResultText.size())));
      // The sign and the first digits, however wide the result.
      ShowTextStart(*form.Text2);
      break;
    case ConversionOutcome::Failed:
      if (result.FailureCode == kTypeMismatch) {
        // The close box still works while the message is open.
        const QPointer<main_form> guard(&form);
        form.Prompter().ShowMessage(&form, QString::fromUtf8(kTypeMismatchPrompt));
        if (guard.isNull()) return;
        form.Text1->setText(QString());
        form.Text2->setText(QString());
      } else {
        // An overflow or a bad index: an earlier result must not stand beside
        // the new input as if it were its conversion.
        form.Text2->setText(QString());
      }
      break;
    case ConversionOutcome::NoConversion:
      break;
  }
}

void ResetConvertCaption(main_form& form) {
  form.SetConvertCaption(QString::fromUtf8(kConvertPromptCaption));
}

}  // namespace kanzaro::Module1
