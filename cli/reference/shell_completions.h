// Shell completions for kanzaro-convert: the data of each script (options,
// their values, categories, units with their aliases) from the option table
// and the catalogue; the logic is the script template's.
#pragma once

#include <string>
#include <string_view>

namespace kanzaro::cli {

enum class Shell { kBash, kZsh, kFish };

// `script` (a template) with @DATA@ replaced by the shell's definitions of
// the names to complete.
std::string FillCompletionScript(Shell shell, std::string_view script);

}  // namespace kanzaro::cli
