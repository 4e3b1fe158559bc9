// kanzaro-convert's exit statuses, which every mode returns.
#pragma once

namespace kanzaro::cli {

inline constexpr int kExitConverted = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

}  // namespace kanzaro::cli
