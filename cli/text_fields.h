// Filling named fields ("{pairs}", "@OPTIONS@") into a text.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace kanzaro::cli {

using TextField = std::pair<std::string_view, std::string>;  // name as written, value

// `text` with every occurrence of a field's name replaced by its value;
// everything else stays as it is.
inline std::string FillFields(std::string_view text, std::span<const TextField> fields) {
  std::string filled;
  filled.reserve(text.size());
  while (!text.empty()) {
    const TextField* field = nullptr;
    for (const TextField& candidate : fields) {
      if (text.starts_with(candidate.first)) field = &candidate;
    }
    if (field == nullptr) {
      filled += text.front();
      text.remove_prefix(1);
    } else {
      filled += field->second;
      text.remove_prefix(field->first.size());
    }
  }
  return filled;
}

}  // namespace kanzaro::cli
