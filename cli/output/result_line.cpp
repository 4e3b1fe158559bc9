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
std::string FailureLine(const ConvertedValue& result) {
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
  // A command line promises a number on every line: a temperature identity's
  // text must read as one, by the rules of every other pair.
  request.Identity = IdentityRule::kTextIfNumber;
  return request;
}

}  // namespace

namespace {

// Out of the line of the listed path, which every catalogue pair takes.
[[gnu::noinline]] bool AppendConversionByDefinition(const ResolvedUnits& units,
                                                    std::string_view value, OutputBlock& line) {
  const ConvertedValue converted = ConvertByFactor(units.definition_factor, value, ".");
  if (converted.Outcome == ConversionOutcome::Converted) {
    line.Commit(WriteNumberAt(line.Room(NumberTextRoom(".")), converted.Value, "."));
    return true;
  }
  line += FailureLine(converted);
  return false;
}

}  // namespace

bool AppendConversion(const ResolvedUnits& units, FactorSource factors, std::string_view value,
                      OutputBlock& line) {
  if (units.ByDefinition()) [[unlikely]]
    return AppendConversionByDefinition(units, value, line);
  const ConversionRequest request = RequestFor(units, factors, value);
  // The result goes straight into the caller's line, with no text of its own
  // (a temperature identity's text as given, like the window's).
  char* end = nullptr;
  const ConvertedValue converted =
      WriteConvertedText(request, line.Room(ConvertedTextRoom(request)), end);
  line.Commit(end);
  if (converted.Outcome == ConversionOutcome::Converted) return true;
  line += FailureLine(converted);
  return false;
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
                      std::string_view value, OutputBlock& line) {
  if (style.IsDefault()) return AppendConversion(units, factors, value, line);
  const ConvertedValue converted = units.ByDefinition()
                                       ? ConvertByFactor(units.definition_factor, value, ".")
                                       : ConvertToValue(RequestFor(units, factors, value));
  if (converted.Outcome != ConversionOutcome::Converted) {
    line += FailureLine(converted);
    return false;
  }
  line.Commit(WriteFormattedNumber(line.Room(kFormattedNumberRoom), converted.Value,
                                   NumberFormatFor(units, factors, style)));
  return true;
}

}  // namespace kanzaro::cli
