// The output block: its text stays whole when a piece does not fit the room
// left, and a line longer than the emitter's whole block comes out whole.
#include "cli/output/output_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "tests/cli/command_line_run.h"

namespace kanzaro::cli {
namespace {

// Pieces of every length up to well past the first room, each written one of
// the three ways, so that each way meets a piece that straddles the room's end.
// A room written past its promise shows under the sanitizers.
TEST(OutputBlock, KeepsItsTextWhenAPieceOutgrowsTheRoom) {
  OutputBlock block(8);
  std::string expected;
  for (std::size_t n = 0; n < 60; ++n) {
    const std::string piece(n, static_cast<char>('a' + n % 26));
    switch (n % 3) {
      case 0:
        block.append(piece);
        break;
      case 1:
        for (const char c : piece) block.push_back(c);
        break;
      default: {
        // More room asked for than is written, as the number writers do.
        char* const at = block.Room(n + 48);
        std::memset(at, '#', n + 48);
        std::memcpy(at, piece.data(), n);
        block.Commit(at + n);
      }
    }
    expected += piece;
  }
  EXPECT_EQ(block.view(), expected);
  // A line taken back, as a failed conversion's is, and the next one after it.
  block.Truncate(10);
  block += "tail";
  block += '!';
  EXPECT_EQ(block.view(), expected.substr(0, 10) + "tail!");
  block.clear();
  EXPECT_TRUE(block.empty());
  block += "again";
  EXPECT_EQ(block.view(), "again");
}

// Values given as arguments have no line limit: one result, and one record,
// each larger than the emitter's block, between short ones. The temperature
// identity gives its text back as typed, so its result is as long as the value.
TEST(OutputBlock, ALineLongerThanTheBlockComesOutWhole) {
  const std::string long_value = "0." + std::string(200'000, '0') + "1";
  const Outcome plain = RunWith({"temperature", "K", "K", "1", long_value, "2"});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.out, "1\n" + long_value + "\n2\n");

  const Outcome json = RunWith({"--format", "json", "temperature", "K", "K", "1", long_value});
  EXPECT_EQ(json.status, 0);
  const auto record = [](std::string_view value) {
    return std::string(R"({"category":"temperature","from":"K","to":"K","value":")") +
           std::string(value) + R"(","result":")" + std::string(value) +
           R"(","status":"ok","message":"","basis":"formula","reference":""})" + "\n";
  };
  EXPECT_EQ(json.out, record("1") + record(long_value));
}

}  // namespace
}  // namespace kanzaro::cli
