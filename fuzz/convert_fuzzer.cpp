// Fuzzes ConvertUnits with arbitrary indices, separators and input bytes, and
// checks that every converted factor result is the product to 15 digits and
// that the temperature identity's rule changes nothing but the identity.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/catalogue.h"
#include "engine/conversion.h"
#include "engine/factor_table.h"
#include "engine/number_text.h"

namespace {

std::int16_t TakeIndex(const std::uint8_t*& data, std::size_t& size) {
  if (size < 2) return -1;
  std::int16_t raw;
  std::memcpy(&raw, data, 2);
  data += 2;
  size -= 2;
  // Mostly small indices, near the real ones, but now and then any 16-bit value.
  return (raw & 0x100) != 0 ? raw : static_cast<std::int16_t>((raw & 0x1F) - 2);
}

void Check(bool condition) {
  if (!condition) std::abort();
}

// Under kTextIfNumber a temperature identity converts exactly when its text
// reads, to the number read; every other request ignores the rule.
void CheckIdentityRule(kanzaro::ConversionRequest request,
                       const kanzaro::ConversionResult& unread) {
  using namespace kanzaro;
  request.Identity = IdentityRule::kTextIfNumber;
  const ConvertedValue read = ConvertToValue(request);
  const bool identity = unread.Outcome == ConversionOutcome::Converted &&
                        request.CategoryIndex == UnitCatalogue::kTemperature &&
                        request.SourceIndex == request.TargetIndex;
  if (identity) {
    const ReadNumberResult x = ReadNumber(request.InputText, request.DecimalSeparator);
    const bool reads = x.status == ReadStatus::kOk;
    Check(read.Outcome == (reads ? ConversionOutcome::Converted : ConversionOutcome::Failed));
    Check(read.IsInputText == reads);
    if (reads) Check(read.Value == x.value);
    return;
  }
  Check(read.Outcome == unread.Outcome && read.FailureCode == unread.FailureCode);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kanzaro;
  static constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB", ""};

  ConversionRequest request;
  request.CategoryIndex = TakeIndex(data, size);
  request.SourceIndex = TakeIndex(data, size);
  request.TargetIndex = TakeIndex(data, size);
  if (size > 0) {
    request.DecimalSeparator = kSeparators[data[0] % std::size(kSeparators)];
    ++data;
    --size;
  }
  request.InputText = std::string_view(reinterpret_cast<const char*>(data), size);

  const ConversionResult result = ConvertUnits(request);
  CheckIdentityRule(request, result);
  if (result.Outcome != ConversionOutcome::Converted) {
    Check(result.ResultText.empty());
    return 0;
  }
  const int category = request.CategoryIndex;
  if (category == UnitCatalogue::kTemperature && request.SourceIndex == request.TargetIndex) {
    Check(result.ResultText == request.InputText);
    return 0;
  }
  Check(result.ResultText.size() <= kMaxNumberTextBytes);
  const ReadNumberResult shown = ReadNumber(result.ResultText, request.DecimalSeparator);
  Check(shown.status == ReadStatus::kOk);
  if (category == UnitCatalogue::kTemperature) return 0;

  const ReadNumberResult input = ReadNumber(request.InputText, request.DecimalSeparator);
  Check(input.status == ReadStatus::kOk);
  const double factor = FactorTableOf(category).Row(
      request.SourceIndex)[static_cast<std::size_t>(request.TargetIndex)];
  const double product = input.value * factor;
  // Fifteen significant digits round to within half a unit of the fifteenth
  // (5e-15 relative at most), and reading that text back adds up to half an
  // ulp of a double (1.1e-16); products below the normal range lose precision
  // of their own.
  if (std::fabs(product) > 1e-290) {
    Check(std::fabs(shown.value - product) <= 5.25e-15 * std::fabs(product));
  } else {
    Check(std::fabs(shown.value - product) <= 1e-300);
  }
  return 0;
}
