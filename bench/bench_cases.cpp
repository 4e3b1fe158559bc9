// Set-up of the benchmark cases; none of this runs inside a timed loop.
#include "bench/bench_cases.h"

#include "engine/catalogue.h"
#include "engine/factor_table.h"
#include "engine/number_text.h"

namespace kanzaro::bench {

ConversionRequest RequestOf(const Case& c) {
  ConversionRequest request;
  request.CategoryIndex = c.category;
  request.SourceIndex = c.source;
  request.TargetIndex = c.target;
  request.InputText = c.text;
  request.DecimalSeparator = ".";
  return request;
}

std::vector<ConversionRequest> Requests(FactorSource factors) {
  std::vector<ConversionRequest> requests;
  for (const Case& c : kCases) {
    requests.push_back(RequestOf(c));
    requests.back().Factors = factors;
  }
  return requests;
}

namespace {

double FloorFactor(const Case& c) {
  if (c.category != UnitCatalogue::kTemperature) {
    return FactorTableOf(c.category).Row(c.source)[static_cast<std::size_t>(c.target)];
  }
  // Temperature scales can differ by an offset too, so no one factor fits every input; the ratio
  // holds for this text alone, -40 Celsius to -40 Fahrenheit giving 1. The input must not be zero,
  // or the division yields no usable factor.
  const double input = ReadNumber(c.text, ".").value;
  const double result = ReadNumber(ConvertUnits(RequestOf(c)).ResultText, ".").value;
  return result / input;
}

}  // namespace

std::vector<FloorCase> FloorCases() {
  std::vector<FloorCase> cases;
  // The order of kCases is kept, so an index means the same case here and in Requests().
  for (const Case& c : kCases) cases.push_back({c.text, FloorFactor(c)});
  return cases;
}

}  // namespace kanzaro::bench
