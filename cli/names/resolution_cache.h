// Named requests remembered by their names: a file that repeats a pair on
// every line resolves it once, an expression or a size by definitions as
// cheaply as a catalogue name.
#pragma once

#include <string>
#include <string_view>

#include "cli/names/unit_lookup.h"

namespace kanzaro::cli {

// ResolveUnitsInto, remembered (the last few thousand requests of the
// thread) by `names`, the line's text from CATEGORY to the end of TO.
bool ResolveUnitsRemembered(std::string_view names, std::string_view category,
                            std::string_view from, std::string_view to, ResolvedUnits& units,
                            std::string& error);

// ResolveInferredUnits, remembered by `names`, the text from FROM to the end of TO.
bool ResolveInferredUnitsRemembered(std::string_view names, std::string_view from,
                                    std::string_view to, ResolvedUnits& units, std::string& error);

}  // namespace kanzaro::cli
