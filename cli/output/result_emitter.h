// The one writer of conversion results, for every mode that converts: each
// result its line, plain or a record, gathered into large blocks.
#pragma once

#include <ostream>

#include "cli/names/unit_lookup.h"
#include "cli/output/conversion_record.h"
#include "cli/output/output_block.h"
#include "cli/output/result_style.h"
#include "engine/conversion.h"

namespace kanzaro::cli {

// One request as its line tells it: the request as given and, once its
// names are found, what it converts by (a record's basis and reference).
struct ConvertedRequest {
  RequestEcho echo;
  bool resolved = false;
  ResolvedUnits units{};
};

class ResultEmitter {
 public:
  // Lines go to `out` in blocks of about 64 KiB, or each as it is done when
  // `flush_each_line` (a user typing at a terminal).
  ResultEmitter(std::ostream& out, OutputFormat format, FactorSource factors, bool flush_each_line);
  ResultEmitter(const ResultEmitter&) = delete;
  ResultEmitter& operator=(const ResultEmitter&) = delete;
  ~ResultEmitter() { Flush(); }

  // Whether the request's echo is written: false in the plain format, whose
  // line is the outcome alone (with ConvertedRequest::echo.plain_unit).
  bool Records() const { return format_ != OutputFormat::kPlain; }

  // Where the next result's outcome goes, the result text or an "error:"
  // line (kRecords being Records()): plain lines straight into the block,
  // records into a scratch text that EndLine takes it from.
  template <bool kRecords>
  OutputBlock& Outcome() {
    if constexpr (!kRecords) return block_;
    outcome_.clear();
    return outcome_;
  }

  // Ends the line whose outcome is in Outcome(): plain lines add the unit
  // shown after a result, if any; records are written whole, the request's
  // basis and reference filled in here, in place.
  template <bool kRecords>
  void EndLine(ConvertedRequest& request, bool converted) {
    if (kRecords || !request.echo.plain_unit.empty()) AppendLine(request, converted);
    block_.push_back('\n');
    if (flush_each_line_ || block_.size() >= kBlockBytes) Flush();
  }

  // Hands the block to the stream.
  void Flush();
  // Whether the stream still takes output; a caller stops reading when not.
  bool Good() const { return out_.good(); }

 private:
  static constexpr std::size_t kBlockBytes = 64 * 1024;

  void AppendLine(ConvertedRequest& request, bool converted);

  std::ostream& out_;
  OutputFormat format_;
  FactorSource factors_;
  bool flush_each_line_;
  OutputBlock block_;
  OutputBlock outcome_;
};

enum class NextResult { kEnd, kConverted, kFailed };

// EmitResults for one kind of line.
template <bool kRecords, typename ConvertNext>
bool EmitResultLines(ResultEmitter& emitter, ConvertNext& convert_next);

// The loop of every mode that converts. `convert_next(OutputBlock& outcome,
// ConvertedRequest& request, bool records)` converts the next request,
// appending its outcome; kEnd when there is none. It sets `request` when
// `records`, and else at most `request.echo.plain_unit`. Stops early when the
// output no longer takes lines. Returns whether every request converted.
template <typename ConvertNext>
bool EmitResults(ResultEmitter& emitter, ConvertNext& convert_next) {
  // One loop for each kind of line, so that the plain one carries nothing of
  // the records'.
  return emitter.Records() ? EmitResultLines<true>(emitter, convert_next)
                           : EmitResultLines<false>(emitter, convert_next);
}

template <bool kRecords, typename ConvertNext>
bool EmitResultLines(ResultEmitter& emitter, ConvertNext& convert_next) {
  bool all_converted = true;
  ConvertedRequest request;
  for (;;) {
    const NextResult next = convert_next(emitter.Outcome<kRecords>(), request, kRecords);
    if (next == NextResult::kEnd) break;
    const bool converted = next == NextResult::kConverted;
    all_converted = all_converted && converted;
    emitter.EndLine<kRecords>(request, converted);
    if (!emitter.Good()) break;  // nobody takes the output; stop reading
  }
  emitter.Flush();
  return all_converted;
}

}  // namespace kanzaro::cli
