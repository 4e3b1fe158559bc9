// ConvertUnits against two floors: the irreducible work of a conversion with
// the same number routines (read the text, one multiplication, write the
// text), and the physical floor of bare std::from_chars, one multiplication
// and std::to_chars. Each reports allocations per conversion; at the end the
// ratios of the times are printed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <iomanip>
#include <map>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/bench_cases.h"
#include "bench/physical_floor.h"
#include "engine/conversion.h"
#include "engine/number_text.h"

namespace kanzaro::bench {
namespace {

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

// With the listed factors, as the window converts, or the exact ones.
template <FactorSource kFactors>
void BM_ConvertUnits(benchmark::State& state) {
  const std::vector<ConversionRequest> requests = Requests(kFactors);
  // The exact tables are built on first use, once a run: not a conversion's cost.
  benchmark::DoNotOptimize(ConvertUnits(requests.front()));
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
BENCHMARK(BM_ConvertUnits<FactorSource::kListed>)->Name("BM_ConvertUnits");
BENCHMARK(BM_ConvertUnits<FactorSource::kExact>)->Name("BM_ConvertUnitsExact");

// The buffer form kanzaro-convert uses: results appended to one reused line,
// so that a longer result costs its digits but no allocation.
template <FactorSource kFactors>
void BM_AppendConvertedText(benchmark::State& state) {
  const std::vector<ConversionRequest> requests = Requests(kFactors);
  std::string line;
  line.reserve(kMaxNumberTextBytes);
  benchmark::DoNotOptimize(AppendConvertedText(requests.front(), line));
  std::size_t next = 0;
  for (auto _ : state) {
    line.clear();
    benchmark::DoNotOptimize(AppendConvertedText(requests[next], line));
    benchmark::DoNotOptimize(line.data());
    next = next + 1 == kCaseCount ? 0 : next + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendConvertedText<FactorSource::kListed>)->Name("BM_AppendConvertedText");
BENCHMARK(BM_AppendConvertedText<FactorSource::kExact>)->Name("BM_AppendConvertedTextExact");

// A floor's loop: `convert(text, factor)` gives the result text.
template <typename FloorConvert>
void RunFloor(benchmark::State& state, FloorConvert convert) {
  const std::vector<FloorCase> cases = FloorCases();
  std::size_t next = 0;
  const std::uint64_t allocations_before = AllocationCount();
  for (auto _ : state) {
    std::string text = convert(cases[next].text, cases[next].factor);
    benchmark::DoNotOptimize(text);
    next = next + 1 == kCaseCount ? 0 : next + 1;
  }
  ReportAllocations(state, AllocationCount() - allocations_before,
                    [&](std::size_t i) { return convert(cases[i].text, cases[i].factor); });
  state.SetItemsProcessed(state.iterations());
}

void BM_Floor(benchmark::State& state) {
  RunFloor(state, [](std::string_view text, double factor) {
    return WriteNumber(ReadNumber(text, ".").value * factor, ".");
  });
}
BENCHMARK(BM_Floor);

void BM_PhysicalFloor(benchmark::State& state) { RunFloor(state, PhysicalFloorConvert); }
BENCHMARK(BM_PhysicalFloor);

// The console report, followed by the ratios of the CPU times: ConvertUnits to
// each floor, and exact factors to listed ones.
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
    PrintRatio("BM_ConvertUnits", "BM_Floor", "ConvertUnits / floor", "1.10");
    PrintRatio("BM_ConvertUnits", "BM_PhysicalFloor", "ConvertUnits / physical floor", "0.50");
    PrintRatio("BM_ConvertUnitsExact", "BM_ConvertUnits", "ConvertUnits, exact / listed factors",
               "1.05");
    PrintRatio("BM_AppendConvertedTextExact", "BM_AppendConvertedText",
               "AppendConvertedText, exact / listed factors", "1.05");
  }

 private:
  void PrintRatio(const std::string& numerator, const std::string& denominator,
                  std::string_view label, std::string_view goal) {
    const auto top = ns_per_conversion_.find(numerator);
    const auto bottom = ns_per_conversion_.find(denominator);
    if (top == ns_per_conversion_.end() || bottom == ns_per_conversion_.end()) return;
    GetOutputStream() << std::fixed << std::setprecision(2) << label << ": "
                      << top->second / bottom->second << "x (goal: at most " << goal << "x)\n";
  }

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
