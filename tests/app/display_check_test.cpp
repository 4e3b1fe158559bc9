// The no-display check: which settings let Qt go on, and the command line.
#include "app/display_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kanzaro {
namespace {

// Runs MissingDisplayMessage over hand-filled environments and ProcessDisplayEnvironment over
// sample command lines. The first two tests pass the settings in directly, so the variables of the
// machine running them play no part. Any one of the four settings is enough for no message to come
// back. The third test compares platform_argument alone.
TEST(MissingDisplayMessage, OnlyWhenNothingNamesAPlatformOrADisplay) {
  const struct {
    const char* name;
    DisplayEnvironment environment;
    bool refused;
  } cases[] = {
      // clang-format off
      // name                 QT_QPA_PLATFORM  DISPLAY  WAYLAND_DISPLAY  -platform  refused
      {"nothing set",         {"",             "",      "",              false},    true},
      {"X display",           {"",             ":0",    "",              false},    false},
      {"Wayland display",     {"",             "",      "wayland-0",     false},    false},
      {"platform forced",     {"offscreen",    "",      "",              false},    false},
      {"platform argument",   {"",             "",      "",              true},     false},
      {"everything set",      {"xcb",          ":0",    "wayland-0",     true},     false},
      // clang-format on
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MissingDisplayMessage(c.environment).has_value(), c.refused) << c.name;
  }
}

TEST(MissingDisplayMessage, TellsHowToRunHeadless) {
  // value() throws when there is no message, so a missing one fails the test here.
  const std::string message(MissingDisplayMessage({"", "", "", false}).value());
  EXPECT_NE(message.find("no display"), std::string::npos) << message;
  EXPECT_NE(message.find("QT_QPA_PLATFORM=offscreen"), std::string::npos) << message;
  // A trailing line break would fail too, so the message carries no line end of its own.
  EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

TEST(ProcessDisplayEnvironment, PlatformArgumentWithItsName) {
  const struct {
    std::vector<const char*> argv;
    bool platform_argument;
  } cases[] = {
      {{"kanzaro"}, false},
      {{"kanzaro", "-platform", "offscreen"}, true},
      {{"kanzaro", "--platform", "offscreen"}, true},
      {{"kanzaro", "-style", "fusion"}, false},
      // Qt ignores the option when no name follows.
      {{"kanzaro", "-platform"}, false},
      {{"kanzaro", "-platformtheme", "gtk3"}, false},
  };
  for (const auto& c : cases) {
    // The size counts the program name, and no null pointer follows the last argument. With
    // "-platform" last, argc is 2 and argv[2] must not be read.
    const DisplayEnvironment environment =
        ProcessDisplayEnvironment(static_cast<int>(c.argv.size()), c.argv.data());
    EXPECT_EQ(environment.platform_argument, c.platform_argument) << c.argv.back();
  }
}

}  // namespace
}  // namespace kanzaro
