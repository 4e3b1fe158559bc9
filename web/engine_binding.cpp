// What the web page asks of the engine, as plain exports of the WebAssembly
// module: the catalogue, a conversion with the listed or the exact factors,
// and the facts of a pair for the explain panel. Texts cross as UTF-8 in the
// module's memory: the page writes its input where kz_input says, and reads a
// reply at kz_reply_text for kz_reply_length bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/catalogue.h"
#include "engine/conversion.h"
#include "engine/factor_table.h"
#include "engine/number_format.h"
#include "engine/temperature_steps.h"
#include "engine/trusted_digits.h"
#include "engine/unit_definitions.h"

namespace {

std::string input;
std::string reply;

void AppendJsonString(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') json += '\\';
    json += c;  // the catalogue's names hold no control characters
  }
  json += '"';
}

void AppendJsonField(std::string& json, std::string_view name, std::string_view text) {
  if (json.size() > 1) json += ',';
  AppendJsonString(json, name);
  json += ':';
  AppendJsonString(json, text);
}

bool IsPair(int category, int from, int to) {
  if (!kanzaro::UnitCatalogue::IsCategoryIndex(category)) return false;
  const int units = kanzaro::UnitCatalogue::Category(category).UnitCount();
  return from >= 0 && from < units && to >= 0 && to < units;
}

// Both exact and listed conversions of a formula category are its formulas.
kanzaro::FactorSource SourceOf(int exact) {
  return exact ? kanzaro::FactorSource::kExact : kanzaro::FactorSource::kListed;
}

}  // namespace

extern "C" {

// [{"name":"長さ","units":["mm","cm",...]},...], in catalogue order.
__attribute__((export_name("kz_catalogue"))) void kz_catalogue() {
  reply = "[";
  for (const kanzaro::UnitCategory& category : kanzaro::UnitCatalogue::Categories()) {
    if (reply.size() > 1) reply += ',';
    reply += "{\"name\":";
    AppendJsonString(reply, category.name);
    reply += ",\"units\":[";
    for (std::size_t i = 0; i < category.units.size(); ++i) {
      if (i > 0) reply += ',';
      AppendJsonString(reply, category.units[i].text);
    }
    reply += "]}";
  }
  reply += ']';
}

// Room for an input text of `length` bytes, for the next kz_convert.
__attribute__((export_name("kz_input"))) char* kz_input(std::size_t length) {
  input.assign(length, '\0');
  return input.data();
}

// ConvertUnits as the window runs it, with "." as the decimal separator: the
// outcome (0 converted, 1 no conversion, 2 failed) times 100 plus the failure
// code; the result text is the reply. With `honest`, a converted value shows
// only the digits its factor can be trusted to.
__attribute__((export_name("kz_convert"))) int kz_convert(int category, int from, int to, int exact,
                                                          int honest) {
  kanzaro::ConversionRequest request;
  request.CategoryIndex = static_cast<std::int16_t>(category);
  request.SourceIndex = static_cast<std::int16_t>(from);
  request.TargetIndex = static_cast<std::int16_t>(to);
  request.InputText = input;
  request.Factors = SourceOf(exact);
  reply.clear();
  const int digits = honest && IsPair(category, from, to)
                         ? kanzaro::TrustedDigits(category, from, to, request.Factors)
                         : kanzaro::kDefaultSignificantDigits;
  kanzaro::ConvertedValue converted;
  if (digits == kanzaro::kDefaultSignificantDigits) {
    converted = kanzaro::AppendConvertedText(request, reply);
  } else {
    converted = kanzaro::ConvertToValue(request);
    if (converted.Outcome == kanzaro::ConversionOutcome::Converted) {
      kanzaro::AppendFormattedNumber(reply, converted.Value, {digits, kanzaro::Notation::kAuto});
    }
  }
  return static_cast<int>(converted.Outcome) * 100 + converted.FailureCode;
}

// The facts of one pair as a JSON object: for a factor category the listed
// and exact factors, the exact ratio and both definitions; for temperature its
// steps; always the trusted digits of the listed factors. The reply is empty
// for indices that are not a pair.
__attribute__((export_name("kz_explain"))) void kz_explain(int category, int from, int to) {
  reply.clear();
  if (!IsPair(category, from, to)) return;
  reply = "{";
  const int digits = kanzaro::TrustedDigits(category, from, to, kanzaro::FactorSource::kListed);
  AppendJsonField(reply, "trusted_digits", std::to_string(digits));
  if (!kanzaro::UnitCatalogue::Category(category).HasFactorTable()) {
    AppendJsonField(reply, "steps", kanzaro::TemperatureStepsText(from, to));
  } else {
    const double listed = kanzaro::FactorTableOf(category).Row(from)[static_cast<std::size_t>(to)];
    AppendJsonField(reply, "listed", kanzaro::ShortestText(listed));
    AppendJsonField(reply, "exact",
                    kanzaro::ShortestText(kanzaro::ExactFactor(category, from, to)));
    AppendJsonField(reply, "exact_ratio", kanzaro::ExactRatioText(category, from, to));
    AppendJsonField(reply, "from_definition", kanzaro::DefinitionText(category, from));
    AppendJsonField(reply, "to_definition", kanzaro::DefinitionText(category, to));
  }
  reply += '}';
}

__attribute__((export_name("kz_reply_text"))) const char* kz_reply_text() { return reply.data(); }

__attribute__((export_name("kz_reply_length"))) std::size_t kz_reply_length() {
  return reply.size();
}

}  // extern "C"
