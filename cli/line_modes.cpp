// The read-convert-write loops of --batch and of the column mode.
#include "cli/line_modes.h"

#include <array>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/line_reader.h"
#include "cli/result_line.h"

namespace kanzaro::cli {
namespace {

// Runs the line loops of both modes: RunBatch and RunColumn each pass RunLines a function that
// converts one line. RunLines pulls lines from a LineReader, lets that function append its result
// or error text straight into BlockWriter's block, and closes the line with EndLine, so each input
// line it handles gives one output line. A failed line only lowers the exit status; the loop goes
// on.
constexpr std::size_t kOutputBlockBytes = 64 * 1024;

// Collects output lines and hands them to the stream in large blocks.
class BlockWriter {
 public:
  BlockWriter(std::ostream& out, LineOptions options) : out_(out), options_(options) {
    // A line starts with the block under 64 KiB, so the extra room lets ordinary lines finish past
    // the threshold without a reallocation.
    block_.reserve(kOutputBlockBytes + 2 * LineReader::kMaxLineBytes);
  }

  // Exposes the whole block, earlier lines included: callers may only append, and must leave the
  // newline to EndLine.
  std::string& Line() { return block_; }
  void EndLine() {
    block_ += '\n';
    if (options_.flush_each_line || block_.size() >= kOutputBlockBytes) Flush();
  }
  void Flush() {
    if (!block_.empty()) out_.write(block_.data(), static_cast<std::streamsize>(block_.size()));
    block_.clear();
    // write() may leave the text in the stream's own buffer; a user at a terminal needs it pushed
    // out.
    if (options_.flush_each_line) out_.flush();
  }
  bool Good() const { return out_.good(); }

 private:
  std::ostream& out_;
  LineOptions options_;
  std::string block_;
};

std::string TooLongLine() {
  return "error: line longer than " + std::to_string(LineReader::kMaxLineBytes) + " bytes";
}

// Splits at TABs; returns the number of fields, which may exceed `fields.size()`.
template <std::size_t N>
std::size_t SplitFields(std::string_view line, std::array<std::string_view, N>& fields) {
  std::size_t count = 0;
  for (;;) {
    const std::size_t tab = line.find('\t');
    // Fields beyond N are counted but not stored, so five fields return 5 and the error can give
    // the true number.
    if (count < N) fields[count] = line.substr(0, tab);
    ++count;
    if (tab == std::string_view::npos) return count;
    line.remove_prefix(tab + 1);
  }
}

// Converts one batch line, appending its output to `out`.
bool ConvertRequestLine(std::string_view line, std::string& out) {
  std::array<std::string_view, 4> fields;
  const std::size_t count = SplitFields(line, fields);
  if (count != fields.size()) {
    out += "error: expected 4 TAB-separated fields (CATEGORY FROM TO VALUE), got ";
    out += std::to_string(count);
    return false;
  }
  std::string error;
  const std::optional<ResolvedUnits> units = ResolveUnits(fields[0], fields[1], fields[2], error);
  if (!units) {
    out += error;
    return false;
  }
  return AppendConversion(*units, fields[3], out);
}

// `convert_line` appends its text without a newline and returns whether the line converted. It
// must be done with `line` when it returns, as the next read invalidates the view.
template <typename ConvertLine>
int RunLines(std::istream& in, std::ostream& out, LineOptions options, ConvertLine convert_line) {
  LineReader reader(in);
  BlockWriter writer(out, options);
  bool all_converted = true;
  std::string_view line;
  for (LineStatus status; (status = reader.Next(line)) != LineStatus::kEnd;) {
    bool converted = false;
    if (status == LineStatus::kTooLong) {
      writer.Line() += TooLongLine();
    } else {
      converted = convert_line(line, writer.Line());
    }
    all_converted = all_converted && converted;
    writer.EndLine();
    if (!writer.Good()) break;  // nobody takes the output; stop reading
  }
  // Writes the last block, which is usually below the threshold.
  writer.Flush();
  // A read error looks like the end of input to the loop, so it is asked for here and fails the
  // run even if every line read had converted.
  if (reader.ReadFailed()) {
    if (options.errors != nullptr) *options.errors << "error: reading the input failed\n";
    return kExitFailed;
  }
  return all_converted ? kExitConverted : kExitFailed;
}

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, LineOptions options) {
  return RunLines(in, out, options, ConvertRequestLine);
}

int RunColumn(const ResolvedUnits& units, std::istream& in, std::ostream& out,
              LineOptions options) {
  return RunLines(in, out, options, [&units](std::string_view value, std::string& line) {
    return AppendConversion(units, value, line);
  });
}

}  // namespace kanzaro::cli
