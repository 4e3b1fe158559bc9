// The spellings of the output options.
#include "cli/output_format.h"

#include <charconv>
#include <system_error>

namespace kanzaro::cli {

std::optional<OutputFormat> OutputFormatNamed(std::string_view name) {
  if (name == "plain") return OutputFormat::kPlain;
  if (name == "tsv") return OutputFormat::kTsv;
  if (name == "csv") return OutputFormat::kCsv;
  if (name == "json") return OutputFormat::kJson;
  return std::nullopt;
}

std::optional<Notation> NotationNamed(std::string_view name) {
  if (name == "auto") return Notation::kAuto;
  if (name == "sci") return Notation::kScientific;
  if (name == "eng") return Notation::kEngineering;
  return std::nullopt;
}

bool SetDigits(std::string_view text, ResultStyle& style) {
  if (text == "auto") {
    style.automatic = true;
    return true;
  }
  int digits = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), digits);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() ||
      text.front() == '-' || digits < kMinSignificantDigits || digits > kMaxSignificantDigits) {
    return false;
  }
  style.automatic = false;
  style.number.digits = digits;
  return true;
}

}  // namespace kanzaro::cli
