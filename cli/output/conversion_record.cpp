// Conversion records.
#include "cli/output/conversion_record.h"

#include <cstring>
#include <vector>

#include "cli/output/record_writer.h"

namespace kanzaro::cli {

// The fields are a few bytes each: a byte loop finds their TABs sooner than
// a call of memchr.
RequestEcho EchoOfBatchLine(std::string_view line) {
  std::array<std::string_view, 4> fields;
  const char* p = line.data();
  const char* const end = p + line.size();
  std::size_t i = 0;
  for (; i < 3; ++i) {
    const char* const begin = p;
    while (p != end && *p != '\t') ++p;
    fields[i] = std::string_view(begin, static_cast<std::size_t>(p - begin));
    if (p == end) break;  // no TAB: the rest is this field, and the later ones are empty
    ++p;
  }
  if (i == 3) fields[3] = std::string_view(p, static_cast<std::size_t>(end - p));
  return {fields[0], fields[1], fields[2], fields[3]};
}

namespace {

// The JSON text around the values, for records that need no escaping: one
// write of known size, where the general writer appends piece by piece.
template <std::size_t N>
char* PutLiteral(char* at, const char (&text)[N]) {
  std::memcpy(at, text, N - 1);
  return at + N - 1;
}

char* Put(char* at, std::string_view text) {
  if (!text.empty()) std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

void AppendPlainJsonRecord(const std::array<std::string_view, 9>& values, std::string& out) {
  static_assert(kConversionFields.size() == 9, "one literal piece between each two values");
  constexpr std::size_t kLiteralBytes = sizeof(R"({"category":"","from":"","to":"","value":"",)"
                                               R"("result":"","status":"","message":"",)"
                                               R"("basis":"","reference":""})") -
                                        1;
  std::size_t size = kLiteralBytes;
  for (const std::string_view value : values) size += value.size();
  const std::size_t start = out.size();
  out.resize(start + size);
  char* at = out.data() + start;
  at = Put(PutLiteral(at, R"({"category":")"), values[0]);
  at = Put(PutLiteral(at, R"(","from":")"), values[1]);
  at = Put(PutLiteral(at, R"(","to":")"), values[2]);
  at = Put(PutLiteral(at, R"(","value":")"), values[3]);
  at = Put(PutLiteral(at, R"(","result":")"), values[4]);
  at = Put(PutLiteral(at, R"(","status":")"), values[5]);
  at = Put(PutLiteral(at, R"(","message":")"), values[6]);
  at = Put(PutLiteral(at, R"(","basis":")"), values[7]);
  at = Put(PutLiteral(at, R"(","reference":")"), values[8]);
  PutLiteral(at, R"("})");
}

}  // namespace

void AppendConversionRecord(OutputFormat format, const RequestEcho& echo, std::string_view outcome,
                            bool converted, std::string& out) {
  constexpr std::string_view kErrorPrefix = "error: ";
  std::string_view result = outcome;
  std::string_view message;
  if (!converted) {
    result = {};
    message = outcome.starts_with(kErrorPrefix) ? outcome.substr(kErrorPrefix.size()) : outcome;
  }
  const std::array<std::string_view, kConversionFields.size()> values = {
      echo.category, echo.from,  echo.to,       echo.value, result, converted ? "ok" : "error",
      message,       echo.basis, echo.reference};
  // The result and the status are the program's own number text and words.
  if (format == OutputFormat::kJson && echo.passed_through.empty() &&
      NeedsNoEscaping(echo.category) && NeedsNoEscaping(echo.from) && NeedsNoEscaping(echo.to) &&
      NeedsNoEscaping(echo.value) && NeedsNoEscaping(message)) {
    AppendPlainJsonRecord(values, out);
    return;
  }
  const std::array<RecordField, kConversionFields.size()> fields = {{
      {kConversionFields[0], values[0]},
      {kConversionFields[1], values[1]},
      {kConversionFields[2], values[2]},
      {kConversionFields[3], values[3]},
      {kConversionFields[4], values[4]},
      {kConversionFields[5], values[5]},
      {kConversionFields[6], values[6]},
      {kConversionFields[7], values[7]},
      {kConversionFields[8], values[8]},
  }};
  if (echo.passed_through.empty()) {
    AppendRecord(format, fields, out);
    return;
  }
  std::vector<RecordField> all(fields.begin(), fields.end());
  all.insert(all.end(), echo.passed_through.begin(), echo.passed_through.end());
  AppendRecord(format, all, out);
}

}  // namespace kanzaro::cli
