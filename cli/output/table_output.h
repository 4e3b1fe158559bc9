// Rows of named fields written as a table: TSV or CSV after a header line of
// the names, or JSON Lines, one object a row.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "cli/output/output_block.h"
#include "cli/output/result_style.h"

namespace kanzaro::cli {

class TableOutput {
 public:
  // Writes the header line (not for JSON). Plain is written as TSV.
  TableOutput(OutputFormat format, std::span<const std::string_view> names, std::ostream& out);

  // Precondition: one value for each name.
  void Row(std::span<const std::string_view> values);

 private:
  OutputFormat format_;
  std::span<const std::string_view> names_;
  std::ostream& out_;
  OutputBlock line_;
};

}  // namespace kanzaro::cli
