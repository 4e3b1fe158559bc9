// What the exact factors cost: building all twelve tables (once per run, on the
// first call of ExactFactorTableOf), a lookup afterwards beside a listed-factor
// lookup, and one definition text.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "engine/catalogue.h"
#include "engine/factor_table.h"
#include "engine/unit_definitions.h"

namespace kanzaro {
namespace {

// The work of the one-time build: every ordered pair of every factor category.
void BM_BuildEveryExactFactor(benchmark::State& state) {
  for (auto _ : state) {
    for (int c = 0; c < kFactorCategoryCount; ++c) {
      for (int a = 0; a < kUnitCounts[c]; ++a) {
        for (int b = 0; b < kUnitCounts[c]; ++b) {
          benchmark::DoNotOptimize(RoundToNearest(ExactRatioOf(c, a, b)));
        }
      }
    }
  }
}
BENCHMARK(BM_BuildEveryExactFactor)->Unit(benchmark::kMillisecond);

template <const FactorTable& (*TableOf)(int)>
void BM_Lookup(benchmark::State& state) {
  benchmark::DoNotOptimize(TableOf(4));
  int c = 0;
  int a = 0;
  int b = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TableOf(c).Row(a)[static_cast<std::size_t>(b)]);
    if (++b == kUnitCounts[c]) {
      b = 0;
      if (++a == kUnitCounts[c]) {
        a = 0;
        c = (c + 1) % kFactorCategoryCount;
      }
    }
  }
}
BENCHMARK(BM_Lookup<ExactFactorTableOf>)->Name("BM_ExactFactorLookup");
BENCHMARK(BM_Lookup<FactorTableOf>)->Name("BM_ListedFactorLookup");

void BM_DefinitionText(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(DefinitionText(2, 6));  // US gal
    benchmark::DoNotOptimize(DefinitionText(7, 0));  // deg, through pi
  }
}
BENCHMARK(BM_DefinitionText);

}  // namespace
}  // namespace kanzaro

BENCHMARK_MAIN();
