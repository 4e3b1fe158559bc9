// The temperature formulas as data: the double operations, one at a time, that
// take a value from one temperature unit to another.
#pragma once

#include <string>
#include <vector>

namespace kanzaro {

// The offset between kelvin and degrees Celsius (the double nearest to 273.15).
inline constexpr double kKelvinOffset = 273.15;

struct TemperatureStep {
  char operation;  // '+', '-', '*' or '/'
  double operand;
};

// The steps from unit `source` to unit `target` of the temperature category, in
// the order ConvertUnits applies them: to degrees Celsius, then from them.
// Empty for a unit to itself. Preconditions: both are temperature units.
std::vector<TemperatureStep> TemperatureSteps(int source, int target);

// The steps in words: "subtract 273.15, multiply by 9, divide by 5, add 32";
// "none" for a unit to itself.
std::string TemperatureStepsText(int source, int target);

}  // namespace kanzaro
