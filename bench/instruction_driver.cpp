// A tiny driver for counting instructions under callgrind: it runs the
// benchmark cases through ConvertUnits, through AppendConvertedText into one
// reused line (as kanzaro-convert does), either with the listed or the exact
// factors, through the physical floor (the C++ library's number routines), or
// through the number floor (the engine's own reader and writer alone). Each loop is its own
// function so that callgrind can collect that function alone (instruction_bench.sh passes
// --toggle-collect).
//   instruction_driver convert|convert-exact|append|append-exact|physical|number [rounds]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_cases.h"
#include "bench/physical_floor.h"
#include "engine/conversion.h"
#include "engine/number_text.h"

namespace kanzaro::bench {
namespace {

[[gnu::noinline]] std::size_t RunConvertUnits(const std::vector<ConversionRequest>& requests,
                                              long rounds) {
  std::size_t bytes = 0;
  for (long round = 0; round < rounds; ++round) {
    for (const ConversionRequest& request : requests)
      bytes += ConvertUnits(request).ResultText.size();
  }
  return bytes;
}

[[gnu::noinline]] std::size_t RunAppendConvertedText(const std::vector<ConversionRequest>& requests,
                                                     long rounds) {
  std::size_t bytes = 0;
  std::string line;
  for (long round = 0; round < rounds; ++round) {
    for (const ConversionRequest& request : requests) {
      line.clear();
      AppendConvertedText(request, line);
      bytes += line.size();
    }
  }
  return bytes;
}

[[gnu::noinline]] std::size_t RunPhysicalFloor(const std::vector<FloorCase>& cases, long rounds) {
  std::size_t bytes = 0;
  for (long round = 0; round < rounds; ++round) {
    for (const FloorCase& c : cases) bytes += PhysicalFloorConvert(c.text, c.factor).size();
  }
  return bytes;
}

[[gnu::noinline]] std::size_t RunNumberFloor(const std::vector<FloorCase>& cases, long rounds) {
  std::size_t bytes = 0;
  for (long round = 0; round < rounds; ++round) {
    for (const FloorCase& c : cases) {
      bytes += WriteNumber(ReadNumber(c.text, ".").value * c.factor, ".").size();
    }
  }
  return bytes;
}

}  // namespace
}  // namespace kanzaro::bench

// The result lengths end here, so that no conversion can be left out.
volatile std::size_t sink = 0;

int main(int argc, char** argv) {
  using namespace kanzaro::bench;
  const std::string_view mode = argc > 1 ? argv[1] : "";
  const long rounds = argc > 2 ? std::atol(argv[2]) : 1000;
  if (mode == "physical") {
    sink = RunPhysicalFloor(FloorCases(), rounds);
  } else if (mode == "number") {
    sink = RunNumberFloor(FloorCases(), rounds);
  } else if (mode == "convert" || mode == "convert-exact" || mode == "append" ||
             mode == "append-exact") {
    const std::vector<kanzaro::ConversionRequest> requests = Requests(
        mode.ends_with("exact") ? kanzaro::FactorSource::kExact : kanzaro::FactorSource::kListed);
    // Outside the count: the exact tables are built on first use, once a run.
    sink = kanzaro::ConvertUnits(requests.front()).ResultText.size();
    sink = mode.starts_with("convert") ? RunConvertUnits(requests, rounds)
                                       : RunAppendConvertedText(requests, rounds);
  } else {
    std::fprintf(
        stderr,
        "usage: instruction_driver convert|convert-exact|append|append-exact|physical|number "
        "[rounds]\n");
    return 2;
  }
  // The number of conversions, for the script.
  std::printf("%ld\n", rounds * static_cast<long>(kCaseCount));
  return 0;
}
