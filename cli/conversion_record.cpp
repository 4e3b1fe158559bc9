// Conversion records.
#include "cli/conversion_record.h"

#include "cli/record_writer.h"

namespace kanzaro::cli {

// Splits at the first three tabs only, so the fourth field keeps later ones: "a\tb\tc\t1\t2" gives
// the value "1\t2", and "a\tb" gives a, b and two empty fields.
RequestEcho EchoOfBatchLine(std::string_view line) {
  std::array<std::string_view, 4> fields;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      fields[i] = line;
      // Emptied because the remainder becomes the fourth field below; otherwise the last name
      // would be echoed again as the value.
      line = {};
      break;
    }
    fields[i] = line.substr(0, tab);
    line.remove_prefix(tab + 1);
  }
  fields[3] = line;
  return {fields[0], fields[1], fields[2], fields[3]};
}

void AppendConversionRecord(OutputFormat format, const RequestEcho& echo, std::string_view outcome,
                            bool converted, std::string& out) {
  constexpr std::string_view kErrorPrefix = "error: ";
  std::string_view result = outcome;
  std::string_view message;
  if (!converted) {
    result = {};
    // The status field already says error, so the prefix is dropped; an outcome without it is kept
    // whole.
    message = outcome.starts_with(kErrorPrefix) ? outcome.substr(kErrorPrefix.size()) : outcome;
  }
  // Values pair with kConversionFields by position, so both orders must change together.
  const std::array<RecordField, kConversionFields.size()> fields = {{
      {kConversionFields[0], echo.category},
      {kConversionFields[1], echo.from},
      {kConversionFields[2], echo.to},
      {kConversionFields[3], echo.value},
      {kConversionFields[4], result},
      {kConversionFields[5], converted ? "ok" : "error"},
      {kConversionFields[6], message},
  }};
  AppendRecord(format, fields, out);
}

}  // namespace kanzaro::cli
