// Reading a registry export that creates keys and then deletes each of them:
// the time per key must stay the same as the file grows, 1x, 4x and 16x.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "registry/memory_registry_store.h"
#include "registry/registry_export_reader.h"

namespace {

// `count` keys, each with a value and a subkey, then a deletion of each key.
std::string KeysThenDeletions(std::int64_t count) {
  std::string file = "Windows Registry Editor Version 5.00\r\n\r\n";
  char line[96];
  for (std::int64_t i = 0; i < count; ++i) {
    std::snprintf(line, sizeof line, "[HKEY_LOCAL_MACHINE\\SOFTWARE\\K%07lld]\r\n\"V\"=\"x\"\r\n",
                  static_cast<long long>(i));
    file += line;
  }
  for (std::int64_t i = 0; i < count; ++i) {
    std::snprintf(line, sizeof line, "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\K%07lld]\r\n",
                  static_cast<long long>(i));
    file += line;
  }
  return file;
}

void BM_ReadKeysThenDeletions(benchmark::State& state) {
  const std::string file = KeysThenDeletions(state.range(0));
  for (auto _ : state) {
    kanzaro::MemoryRegistryStore store;
    benchmark::DoNotOptimize(kanzaro::ReadRegistryExport(file, store));
    benchmark::DoNotOptimize(store.ValueCount());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
  state.counters["file_MB"] = static_cast<double>(file.size()) / 1e6;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadKeysThenDeletions)
    ->Arg(7'500)
    ->Arg(30'000)
    ->Arg(120'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
