// ConvertUnits against its floor, the irreducible work of a conversion with
// the same number routines: read the text, one multiplication, write the text.
// Both report allocations per conversion; at the end the ratio of their times
// is printed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <iomanip>
#include <map>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/catalogue.h"
#include "engine/conversion.h"
#include "engine/factor_table.h"
#include "engine/number_text.h"

namespace kanzaro::bench {
namespace {

struct Case {
  std::int16_t category, source, target;
  const char* text;
};

// Two or three everyday conversions from every category, short and long
// inputs, plain and exponent results.
// clang-format off
constexpr Case kCases[] = {
    {0, 3, 7, "1"},          {0, 2, 5, "123.456789"},  {0, 0, 7, "2.5e-3"},
    {1, 2, 4, "42"},         {1, 0, 3, "0.75"},
    {2, 5, 6, "1"},          {2, 2, 6, "3.14159"},     {2, 1, 4, "1e6"},
    {3, 1, 3, "1"},          {3, 5, 4, "250.5"},
    {4, 10, 6, "1"},         {4, 6, 0, "101325"},      {4, 14, 12, "0.987"},
    {5, 6, 2, "1"},          {5, 3, 5, "1500"},
    {6, 0, 3, "86400"},      {6, 1, 2, "12"},
    {7, 0, 1, "180"},        {7, 2, 0, "-50"},
    {8, 0, 3, "7.85"},       {8, 5, 1, "8.34"},
    {9, 1, 6, "1000"},       {9, 3, 2, "62.4"},
    {10, 4, 5, "1.002"},     {10, 7, 0, "2.42"},
    {11, 5, 0, "1"},         {11, 6, 2, "1.08e-5"},
    {12, 2, 0, "300"},       {12, 0, 1, "-40"},        {12, 1, 2, "98.6"},
};
// clang-format on
constexpr std::size_t kCaseCount = std::size(kCases);

ConversionRequest RequestOf(const Case& c) {
  ConversionRequest request;
  request.CategoryIndex = c.category;
  request.SourceIndex = c.source;
  request.TargetIndex = c.target;
  request.InputText = c.text;
  request.DecimalSeparator = ".";
  return request;
}

// The floor's factor: the table entry, or for temperature the ratio of result
// to input, so that the floor writes the same texts as ConvertUnits.
double FloorFactor(const Case& c) {
  if (c.category != UnitCatalogue::kTemperature) {
    return FactorTableOf(c.category).Row(c.source)[static_cast<std::size_t>(c.target)];
  }
  const double input = ReadNumber(c.text, ".").value;
  const double result = ReadNumber(ConvertUnits(RequestOf(c)).ResultText, ".").value;
  return result / input;
}

// Allocations the result texts themselves hold over `iterations` runs through
// the cases: a text on the heap (beyond the small-string buffer) holds one.
template <typename TextOf>
std::uint64_t ResultTextAllocations(benchmark::IterationCount iterations, TextOf text_of) {
  const std::size_t inline_capacity = std::string().capacity();
  std::vector<std::uint64_t> before(kCaseCount + 1, 0);  // before[i]: cases [0, i) on the heap
  for (std::size_t i = 0; i < kCaseCount; ++i) {
    before[i + 1] = before[i] + (text_of(i).capacity() > inline_capacity ? 1 : 0);
  }
  const auto n = static_cast<std::uint64_t>(iterations);
  return n / kCaseCount * before[kCaseCount] + before[n % kCaseCount];
}

// allocs/conv counts every allocation; extra_allocs/conv those beyond the result text.
template <typename TextOf>
void ReportAllocations(benchmark::State& state, std::uint64_t allocations, TextOf text_of) {
  const auto iterations = static_cast<double>(state.iterations());
  const std::uint64_t for_results = ResultTextAllocations(state.iterations(), text_of);
  state.counters["allocs/conv"] = static_cast<double>(allocations) / iterations;
  state.counters["extra_allocs/conv"] =
      (static_cast<double>(allocations) - static_cast<double>(for_results)) / iterations;
}

void BM_ConvertUnits(benchmark::State& state) {
  std::vector<ConversionRequest> requests;
  for (const Case& c : kCases) requests.push_back(RequestOf(c));
  std::size_t next = 0;
  const std::uint64_t allocations_before = AllocationCount();
  for (auto _ : state) {
    ConversionResult result = ConvertUnits(requests[next]);
    benchmark::DoNotOptimize(result);
    next = next + 1 == kCaseCount ? 0 : next + 1;
  }
  ReportAllocations(state, AllocationCount() - allocations_before,
                    [&](std::size_t i) { return ConvertUnits(requests[i]).ResultText; });
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertUnits);

void BM_Floor(benchmark::State& state) {
  struct FloorCase {
    std::string_view text;
    double factor;
  };
  std::vector<FloorCase> cases;
  for (const Case& c : kCases) cases.push_back({c.text, FloorFactor(c)});
  std::size_t next = 0;
  const std::uint64_t allocations_before = AllocationCount();
  for (auto _ : state) {
    const ReadNumberResult number = ReadNumber(cases[next].text, ".");
    std::string text = WriteNumber(number.value * cases[next].factor, ".");
    benchmark::DoNotOptimize(text);
    next = next + 1 == kCaseCount ? 0 : next + 1;
  }
  ReportAllocations(state, AllocationCount() - allocations_before, [&](std::size_t i) {
    return WriteNumber(ReadNumber(cases[i].text, ".").value * cases[i].factor, ".");
  });
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Floor);

// The console report, followed by the ratio of the two benchmarks' CPU times.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions, the median stands for the family.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration || median) {
        ns_per_conversion_[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto convert = ns_per_conversion_.find("BM_ConvertUnits");
    const auto floor = ns_per_conversion_.find("BM_Floor");
    if (convert == ns_per_conversion_.end() || floor == ns_per_conversion_.end()) return;
    GetOutputStream() << std::fixed << std::setprecision(2)
                      << "ConvertUnits / floor: " << convert->second / floor->second
                      << "x (goal: at most 1.10x)\n";
  }

 private:
  std::map<std::string, double> ns_per_conversion_;
};

}  // namespace
}  // namespace kanzaro::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kanzaro::bench::RatioReporter reporter(isatty(STDOUT_FILENO) == 1
                                             ? benchmark::ConsoleReporter::OO_ColorTabular
                                             : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
