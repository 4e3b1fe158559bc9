// Result texts and failure lines for single conversions.
#include "cli/output/result_line.h"

#include "cli/messages.h"
#include "cli/names/unit_meaning.h"
#include "cli/names/unit_messages.h"
#include "engine/catalogue.h"
#include "engine/number_format.h"
#include "engine/number_text.h"
#include "engine/trusted_digits.h"

namespace kanzaro::cli {
namespace {

// The engine hands a temperature identity's text back unread, which is what
// the window shows; a command line promises a number on every line, so the
// text must read as one, by the rules of every other pair.
bool IsTemperatureIdentity(const ResolvedUnits& units) {
  return units.category == UnitCatalogue::kTemperature && units.source == units.target;
}

ConversionStatus ConvertIdentity(const ConversionRequest& request, std::string& line) {
  const ConversionStatus status =
      ReadingStatus(ReadNumber(request.InputText, request.DecimalSeparator).status);
  if (status.Outcome != ConversionOutcome::Converted) return status;
  return AppendConvertedText(request, line);  // the text as given, like the window
}

}  // namespace

std::string FailureLine(const ConversionStatus& result) {
  if (result.Outcome == ConversionOutcome::NoConversion) {
    return std::string(Message(MessageId::kNoConversion));
  }
  switch (result.FailureCode) {
    case kTypeMismatch: {
      // The window's own words beside the message's.
      const TextField fields[] = {{"{prompt}", std::string(kTypeMismatchPrompt)}};
      return Message(MessageId::kNotANumber, fields);
    }
    case kOverflow:
      return std::string(Message(MessageId::kOverflow));
    case kSubscriptOutOfRange:
      return std::string(Message(MessageId::kTargetOutOfRange));
    default: {
      const TextField fields[] = {{"{code}", std::to_string(result.FailureCode)}};
      return Message(MessageId::kConversionFailed, fields);
    }
  }
}

namespace {

ConversionRequest RequestFor(const ResolvedUnits& units, FactorSource factors,
                             std::string_view value) {
  ConversionRequest request;
  request.CategoryIndex = units.category;
  request.SourceIndex = units.source;
  request.TargetIndex = units.target;
  request.InputText = value;
  request.DecimalSeparator = ".";
  request.Factors = factors;
  return request;
}

}  // namespace

namespace {

// Out of the line of the listed path, which every catalogue pair takes.
[[gnu::noinline]] bool AppendConversionByDefinition(const ResolvedUnits& units,
                                                    std::string_view value, std::string& line) {
  const ConvertedValue converted = ConvertByFactor(units.definition_factor, value, ".");
  if (converted.status.Outcome == ConversionOutcome::Converted) {
    AppendNumber(line, converted.value, ".");
    return true;
  }
  line += FailureLine(converted.status);
  return false;
}

}  // namespace

bool AppendConversion(const ResolvedUnits& units, FactorSource factors, std::string_view value,
                      std::string& line) {
  if (units.ByDefinition()) [[unlikely]]
    return AppendConversionByDefinition(units, value, line);
  const ConversionRequest request = RequestFor(units, factors, value);
  // The result goes straight into the caller's line, with no text of its own.
  const ConversionStatus status = IsTemperatureIdentity(units) ? ConvertIdentity(request, line)
                                                               : AppendConvertedText(request, line);
  if (status.Outcome == ConversionOutcome::Converted) return true;
  line += FailureLine(status);
  return false;
}

std::string_view BasisOf(const ResolvedUnits& units, FactorSource factors) {
  if (units.ByDefinition()) return kDefinitionBasis;
  if (units.category == UnitCatalogue::kTemperature) return "formula";
  return factors == FactorSource::kExact ? "exact" : "listed";
}

std::string_view ReferenceOf(const ResolvedUnits& units) {
  return ReferenceWord(static_cast<PressureReference>(units.reference));
}

NumberFormat NumberFormatFor(const ResolvedUnits& units, FactorSource factors,
                             const ResultStyle& style) {
  NumberFormat format = style.number;
  if (style.automatic && units.ByDefinition()) {
    format.digits = kDefaultSignificantDigits;  // one rounding of the exact ratio
  } else if (style.automatic)
    format.digits = TrustedDigits(units.category, units.source, units.target, factors);
  return format;
}

bool AppendConversion(const ResolvedUnits& units, FactorSource factors, const ResultStyle& style,
                      std::string_view value, std::string& line) {
  if (style.IsDefault()) return AppendConversion(units, factors, value, line);
  const ConversionRequest request = RequestFor(units, factors, value);
  ConversionStatus status;
  double result = 0.0;
  if (units.ByDefinition()) {
    const ConvertedValue converted = ConvertByFactor(units.definition_factor, value, ".");
    status = converted.status;
    result = converted.value;
  } else if (IsTemperatureIdentity(units)) {
    const ReadNumberResult read = ReadNumber(value, request.DecimalSeparator);
    status = ReadingStatus(read.status);
    result = read.value;
  } else {
    const ConvertedValue converted = ConvertToValue(request);
    status = converted.status;
    result = converted.value;
  }
  if (status.Outcome != ConversionOutcome::Converted) {
    line += FailureLine(status);
    return false;
  }
  AppendFormattedNumber(line, result, NumberFormatFor(units, factors, style));
  return true;
}

}  // namespace kanzaro::cli
