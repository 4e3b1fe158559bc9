// Result lines in blocks.
#include "cli/output/result_emitter.h"

#include "cli/output/result_line.h"

namespace kanzaro::cli {
ResultEmitter::ResultEmitter(std::ostream& out, OutputFormat format, FactorSource factors,
                             bool flush_each_line)
    : out_(out),
      format_(format),
      factors_(factors),
      flush_each_line_(flush_each_line),
      // Room beyond the block's size for the record of a long line.
      block_(kBlockBytes + 8 * 1024) {}

void ResultEmitter::AppendLine(ConvertedRequest& request, bool converted) {
  if (request.resolved) {
    request.echo.basis = BasisOf(request.units, factors_);
    request.echo.reference = ReferenceOf(request.units);
  }
  // A plain line's outcome is in the block already.
  AppendResultLine(format_, request.echo, Records() ? outcome_.view() : std::string_view(),
                   converted, block_);
}

void ResultEmitter::Flush() {
  if (!block_.empty()) out_.write(block_.data(), static_cast<std::streamsize>(block_.size()));
  block_.clear();
  if (flush_each_line_) out_.flush();
}

}  // namespace kanzaro::cli
