// The conversions every engine benchmark runs through, and the factor a floor
// multiplies by so that it writes the same results as ConvertUnits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/category_list.h"
#include "engine/conversion.h"

namespace kanzaro::bench {

struct Case {
  std::int16_t category, source, target;
  const char* text;
};

// Two or three everyday conversions from every category, short and long
// inputs, plain and exponent results.
namespace named_cases {
using namespace categories;  // for this table only
// clang-format off
inline constexpr Case kCases[] = {
    {kLength, length::kKm, length::kMile, "1"},
    {kLength, length::kM,  length::kFt,   "123.456789"},
    {kLength, length::kMm, length::kMile, "2.5e-3"},
    {kArea, area::kM2,  area::kFt2, "42"},
    {kArea, area::kMm2, area::kIn2, "0.75"},
    {kVolume, volume::kBbl, volume::kUsGal, "1"},
    {kVolume, volume::kM3,  volume::kUsGal, "3.14159"},
    {kVolume, volume::kCm3, volume::kFt3,   "1e6"},
    {kForce, force::kKgf, force::kN,  "1"},
    {kForce, force::kLbf, force::kKN, "250.5"},
    {kPressure, pressure::kLbfPerIn2, pressure::kNPerM2,    "1"},
    {kPressure, pressure::kNPerM2,    pressure::kKgfPerMm2, "101325"},
    {kPressure, pressure::kAtm,       pressure::kMmHg,      "0.987"},
    {kMoment, moment::kKNM, moment::kKgfM, "1"},
    {kMoment, moment::kNMm, moment::kNM,   "1500"},
    {kTime, time::kSecond, time::kDay,  "86400"},
    {kTime, time::kMinute, time::kHour, "12"},
    {kAngle, angle::kDeg,  angle::kRad, "180"},
    {kAngle, angle::kGrad, angle::kDeg, "-50"},
    {kDensity, density::kGPerCm3,    density::kLbPerFt3, "7.85"},
    {kDensity, density::kLbPerUsGal, density::kKgPerM3,  "8.34"},
    {kUnitWeight, unit_weight::kKgfPerM3,  unit_weight::kNPerM3,    "1000"},
    {kUnitWeight, unit_weight::kLbfPerFt3, unit_weight::kLbfPerIn3, "62.4"},
    {kViscosity, viscosity::kCP,       viscosity::kPaS,     "1.002"},
    {kViscosity, viscosity::kLbPerFtH, viscosity::kGPerCmS, "2.42"},
    {kKinematicViscosity, kinematic_viscosity::kCSt,     kinematic_viscosity::kMm2PerS, "1"},
    {kKinematicViscosity, kinematic_viscosity::kFt2PerS, kinematic_viscosity::kM2PerS,  "1.08e-5"},
    {kTemperature, temperature::kKelvin,     temperature::kCelsius,    "300"},
    {kTemperature, temperature::kCelsius,    temperature::kFahrenheit, "-40"},
    {kTemperature, temperature::kFahrenheit, temperature::kKelvin,     "98.6"},
};
// clang-format on
}  // namespace named_cases
using named_cases::kCases;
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
