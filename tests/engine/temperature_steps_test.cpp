// The temperature steps as data give what ConvertUnits computes, and read as
// the formulas do.
#include "engine/temperature_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/catalogue.h"
#include "engine/conversion.h"
#include "engine/number_text.h"

namespace kanzaro {
namespace {

// Runs the steps in list order on one running value, with no operator precedence: subtract 32,
// multiply by 5, divide by 9 takes 212 to 180, 900 and then 100. An empty list returns x
// unchanged.
double Apply(const std::vector<TemperatureStep>& steps, double x) {
  for (const TemperatureStep& step : steps) {
    switch (step.operation) {
      case '+':
        x = x + step.operand;
        break;
      case '-':
        x = x - step.operand;
        break;
      case '*':
        x = x * step.operand;
        break;
      // Any operation other than '+', '-' and '*' counts as division.
      default:
        x = x / step.operand;
    }
  }
  return x;
}

TEST(TemperatureStepsTest, StepsComputeWhatConvertUnitsDoes) {
  for (int from = 0; from < 3; ++from) {
    for (int to = 0; to < 3; ++to) {
      if (from == to) {
        EXPECT_TRUE(TemperatureSteps(from, to).empty());
        continue;
      }
      for (const char* text : {"-40", "0", "100", "212", "300", "-459.67", "1e-7", "123.456"}) {
        ConversionRequest request;
        request.CategoryIndex = UnitCatalogue::kTemperature;
        request.SourceIndex = static_cast<std::int16_t>(from);
        request.TargetIndex = static_cast<std::int16_t>(to);
        request.InputText = text;
        const ConvertedValue converted = ConvertToValue(request);
        ASSERT_EQ(converted.Outcome, ConversionOutcome::Converted);
        // Equality is exact, so the steps must do the same arithmetic in the same order as the
        // conversion. Multiplying by 1.8 instead of by 9 and then dividing by 5 could differ in
        // the last bit.
        EXPECT_EQ(converted.Value, Apply(TemperatureSteps(from, to), ReadNumber(text, ".").value))
            << from << " -> " << to << " " << text;
      }
    }
  }
}

// The wording follows the order of the steps: 300 through the first text gives 26.85, 241.65,
// 48.33 and 80.33. An empty list reads "none".
TEST(TemperatureStepsTest, Texts) {
  EXPECT_EQ(TemperatureStepsText(2, 1), "subtract 273.15, multiply by 9, divide by 5, add 32");
  EXPECT_EQ(TemperatureStepsText(1, 0), "subtract 32, multiply by 5, divide by 9");
  EXPECT_EQ(TemperatureStepsText(0, 2), "add 273.15");
  EXPECT_EQ(TemperatureStepsText(2, 2), "none");
}

}  // namespace
}  // namespace kanzaro
