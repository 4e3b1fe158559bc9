// Counts heap allocations made through the global operator new of this program.
#pragma once

#include <cstdint>

namespace kanzaro::bench {

// Allocations since the program started; the benchmarks take differences.
std::uint64_t AllocationCount();

}  // namespace kanzaro::bench
