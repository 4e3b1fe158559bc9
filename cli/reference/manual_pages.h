// The manual pages' generated parts: the synopsis and options of
// kanzaro-convert from the option table, names and counts from the catalogue.
#pragma once

#include <string>
#include <string_view>

namespace kanzaro::cli {

// `page` (a roff template) with each @NAME@ it knows replaced:
//   @SYNOPSIS@       kanzaro-convert's forms, from the option table
//   @OPTIONS@        one .TP entry per option, from the option table
//   @CATEGORIES@     every category, "ASCII (display name)", comma-separated
//   @CATEGORY_COUNT@ @FACTOR_CATEGORY_COUNT@ @PAIR_COUNT@ @LINE_BYTES@: figures
//   @PROJECT_VERSION@
// Other @...@ texts stay as they are.
std::string FillManualPage(std::string_view page);

// A Japanese page that roff can break: a break point (\:) after every wide
// character, since Japanese has no spaces to break lines at.
std::string WithJapaneseBreaks(std::string_view page);

// `text` escaped for roff: "-" as "\-", "\" as "\e", and a line that would
// begin with "." or "'" kept from being read as a request.
std::string RoffText(std::string_view text);

}  // namespace kanzaro::cli
