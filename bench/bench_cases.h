// The conversions every engine benchmark runs through, and the factor a floor
// multiplies by so that it writes the same results as ConvertUnits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/conversion.h"

namespace kanzaro::bench {

struct Case {
  std::int16_t category, source, target;
  const char* text;
};

// Two or three everyday conversions from every category, short and long
// inputs, plain and exponent results.
// clang-format off
inline constexpr Case kCases[] = {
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
inline constexpr std::size_t kCaseCount = std::size(kCases);

// With "." as the decimal separator.
ConversionRequest RequestOf(const Case& c);

// Every case's request, with the given factors.
std::vector<ConversionRequest> Requests(FactorSource factors = FactorSource::kListed);

// What a floor converts: the case's text and the factor that gives the same
// result as ConvertUnits (the table entry, or for temperature the ratio of
// result to input).
struct FloorCase {
  std::string_view text;
  double factor;
};
std::vector<FloorCase> FloorCases();

}  // namespace kanzaro::bench
