// Every message kanzaro-convert writes, in English and Japanese: one
// catalogue (messages.cpp) with a key per message and both languages side by
// side, built into the program. The option table holds its options' own
// paragraphs and usage errors the same way, both languages in each row.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/language.h"
#include "cli/text_fields.h"

namespace kanzaro::cli {

enum class MessageId {
  kHelpIntroduction,
  kHelpDescription,
  kHelpOptionsHeading,
  kHelpExitStatus,
  kUsagePrefix,
  kWritingFailed,
  kArgumentsNotUtf8,
  kListShowsNames,
  kNamesNeeded,
  kReadingValues,
  kReadingBatch,
  kUnknownOption,
  kNotOneOfTheValues,
  kGivenTwice,
  kDoesNotGoWith,
  kNoArguments,
  kLineTooLong,
  kFieldCount,
  kCsvHint,
  kTableFieldCount,
  kHeaderFieldCount,
  kCommaSeparated,
  kTabSeparated,
  kReadFailed,
  kNotUtf8Line,
  kUtf16Line,
  kNoConversion,
  kNotANumber,
  kOverflow,
  kTargetOutOfRange,
  kConversionFailed,
  kOpenQuote,
  kTextAfterQuote,
  kHeaderNamesTwice,
  kHeaderNamesNone,
  kUnknownCategory,
  kUnknownUnitIn,
  kErrorDetail,
  kIsUnitOf,
  kUnknownCategoryOrUnit,
  kGiveCategoryFirst,
  kIndexNeedsCategory,
  kNotOfOneCategory,
  kDidYouMean,
  kListComma,
  kListOr,
  kListAnd,
  kUnknownUnit,
  kNoOneSize,
  kForeignPrefix,
  kCaseAmbiguity,
  kSizeOfCategory,
  kDimensionOfMass,
  kDimensionOfNone,
  kDimensionOfCategories,
  kGauge,
  kAbsolute,
  kMixedReference,
  kTemperatureExpression,
  kIsCatalogueUnit,
  kNoListedFactorOne,
  kNoListedFactorMany,
  kExplainDefinitionFactor,
  kExplainExactRatio,
  kExplainTrustedDigits,
  kExplainListedFactor,
  kExplainMirrorFactor,
  kExplainProduct,
  kExplainExactFactor,
  kExplainListedExactRatio,
  kExplainDeviation,
  kExplainListedTrustedDigits,
  kExplainFormulaSteps,
  kExplainFormulaTrustedDigits,
  kSymbolsHeading,
  kSymbolNotASize,
  kSymbolPrefixes,
  kSymbolSubmultiplePrefixes,
  kSymbolsPrefixesHeading,
  kSymbolsWordsHeading,
};

struct MessageText {
  MessageId id;
  std::string_view key;  // the message's name, for the catalogue's readers and tests
  std::string_view english;
  std::string_view japanese;
};

// The whole catalogue, in the order of MessageId.
std::span<const MessageText> Messages();

// The language messages are given in; English until set. RunCommandLine sets
// it for each run.
Language MessageLanguage();
void SetMessageLanguage(Language language);

// The text of `id` in the message language, or in `language`.
std::string_view Message(MessageId id);
std::string_view Message(MessageId id, Language language);
// The same with each {field} filled in.
std::string Message(MessageId id, std::span<const TextField> fields);

// "a, b or c" with `last` (kListOr, kListAnd) before the last item, in the
// message language.
std::string JoinedList(std::span<const std::string> items, MessageId last);

// English or Japanese, as the message language says.
inline std::string_view InLanguage(std::string_view english, std::string_view japanese) {
  return MessageLanguage() == Language::kJapanese && !japanese.empty() ? japanese : english;
}

}  // namespace kanzaro::cli
