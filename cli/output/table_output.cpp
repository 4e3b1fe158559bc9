// Tables over the record writer.
#include "cli/output/table_output.h"

#include <vector>

#include "cli/output/record_writer.h"

namespace kanzaro::cli {

// The record writer takes no plain format, so plain becomes TSV here, before the header is
// written. names_ is a view: the names must outlive the table, since Row pairs them with the
// values again.
TableOutput::TableOutput(OutputFormat format, std::span<const std::string_view> names,
                         std::ostream& out)
    : format_(format == OutputFormat::kPlain ? OutputFormat::kTsv : format),
      names_(names),
      out_(out) {
  if (!HasHeaderLine(format_)) return;
  AppendHeader(format_, names_, line_);
  out_ << line_.view() << '\n';
}

void TableOutput::Row(std::span<const std::string_view> values) {
  std::vector<RecordField> fields;
  fields.reserve(names_.size());
  // Stops at the shorter list: three names with two values give two fields.
  for (std::size_t i = 0; i < names_.size() && i < values.size(); ++i) {
    fields.push_back({names_[i], values[i]});
  }
  line_.clear();
  AppendRecord(format_, fields, line_);
  out_ << line_.view() << '\n';
}

}  // namespace kanzaro::cli
