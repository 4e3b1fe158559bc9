// The texts made from an option's row: its value name, its usage error, the
// argument its help label shows and the forms of the synopsis. None is typed
// by hand, so none can say other than the parser does.
#pragma once

#include <string>

#include "cli/options/option_table.h"

namespace kanzaro::cli {

bool TakesValue(const OptionSpec& spec);
// "N|auto", "plain|tsv|csv|json"; empty for an option without a value.
std::string ValueName(const OptionSpec& spec);
// What follows the option in its help label: its value name, or a mode's
// operands ("[CATEGORY] FROM TO"); empty for none.
std::string LabelArgument(const OptionSpec& spec);
// The usage error of a misused option in the message language, figures
// filled in: what a mode takes, what a flag goes with (the forms of the
// synopsis it stands in), which values an option takes.
std::string MisuseText(const OptionSpec& spec);
// "--batch --header [--input-format csv]", "FROM TO [VALUE...]".
std::string FormArguments(const UsageForm& form);

}  // namespace kanzaro::cli
