// The temperature steps and their text. ConvertUnits spells the same steps out
// as code, for speed; the tests check that the two agree.
#include "engine/temperature_steps.h"

#include <array>
#include <cstddef>
#include <span>

#include "engine/categories/temperature.h"
#include "engine/number_format.h"

namespace kanzaro {
namespace {

// Keeps each unit's route to and from degrees Celsius as a short list of single operations, and
// builds the route for a pair out of two of them. TemperatureSteps picks one list by source and
// one by target and appends the second to the first, so the order within each list is the order of
// application. TemperatureStepsText turns the joined list into words.
constexpr TemperatureStep kFromFahrenheit[] = {{'-', 32}, {'*', 5}, {'/', 9}};
constexpr TemperatureStep kFromKelvin[] = {{'-', kKelvinOffset}};
constexpr TemperatureStep kToFahrenheit[] = {{'*', 9}, {'/', 5}, {'+', 32}};
constexpr TemperatureStep kToKelvin[] = {{'+', kKelvinOffset}};

// Indexed by unit: degC, degF, K.
static_assert(categories::temperature::kCelsius == 0 && categories::temperature::kFahrenheit == 1 &&
              categories::temperature::kKelvin == 2);
// Celsius has an empty span here and in kFromCelsius, so a pair that includes it gets just the
// other unit's steps.
constexpr std::array<std::span<const TemperatureStep>, 3> kToCelsius = {
    std::span<const TemperatureStep>(), kFromFahrenheit, kFromKelvin};
constexpr std::array<std::span<const TemperatureStep>, 3> kFromCelsius = {
    std::span<const TemperatureStep>(), kToFahrenheit, kToKelvin};

std::string_view Verb(char operation) {
  switch (operation) {
    case '+':
      return "add ";
    case '-':
      return "subtract ";
    case '*':
      return "multiply by ";
    default:
      return "divide by ";
  }
}

}  // namespace

std::vector<TemperatureStep> TemperatureSteps(int source, int target) {
  std::vector<TemperatureStep> steps;
  // Without this return, degF to degF would give six steps, to Celsius and back, instead of none.
  if (source == target) return steps;
  const auto to = kToCelsius[static_cast<std::size_t>(source)];
  const auto from = kFromCelsius[static_cast<std::size_t>(target)];
  steps.assign(to.begin(), to.end());
  steps.insert(steps.end(), from.begin(), from.end());
  return steps;
}

std::string TemperatureStepsText(int source, int target) {
  const std::vector<TemperatureStep> steps = TemperatureSteps(source, target);
  if (steps.empty()) return "none";
  std::string text;
  for (const TemperatureStep& step : steps) {
    if (!text.empty()) text += ", ";
    text += Verb(step.operation);
    text += ShortestText(step.operand);
  }
  return text;
}

}  // namespace kanzaro
