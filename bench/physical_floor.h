// The least work a conversion needs, with bare standard calls and nothing of
// the engine: read the digits, one multiplication, 15 significant digits into
// a std::string. No grammar check, no separator, no failure paths.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace kanzaro::bench {

inline std::string PhysicalFloorConvert(std::string_view text, double factor) {
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value * factor, std::chars_format::general, 15);
  return std::string(buffer, result.ptr);
}

}  // namespace kanzaro::bench
