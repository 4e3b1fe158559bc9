// --all over the conversion of single values.
#include "cli/modes/all_units.h"

#include <string>

#include "cli/exit_codes.h"
#include "cli/output/result_emitter.h"
#include "cli/output/result_line.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {

// Converts every value into each unit of one category by handing EmitResults a callback that
// yields one result per call. The callback keeps its place in `next_value` and `unit`, with units
// advancing fastest. One failed conversion does not stop the rest; it only turns the exit code to
// kExitFailed.
int WriteAllUnits(const ResolvedUnits& units, std::span<const std::string_view, 2> names,
                  std::span<const std::string_view> values, const LineOptions& options,
                  std::ostream& out) {
  static const ResultStyle kDefault;
  const ResultStyle& style = options.style != nullptr ? *options.style : kDefault;
  const UnitCategory& category = UnitCatalogue::Category(units.category);
  ResultEmitter emitter(out, options.format, options.factors, options.flush_each_line);
  std::size_t next_value = 0;
  int unit = 0;
  auto convert_next = [&](OutputBlock& outcome, ConvertedRequest& request, bool) {
    // Wrapping before the end test lets the last unit of the last value finish first: 2 values and
    // 3 units give six results, and the seventh call returns kEnd.
    if (unit == category.UnitCount()) {
      unit = 0;
      ++next_value;
    }
    if (next_value == values.size()) return NextResult::kEnd;
    const std::string_view value = values[next_value];
    const UnitName& name = category.units[static_cast<std::size_t>(unit)];
    ResolvedUnits pair = units;
    pair.target = static_cast<std::int16_t>(unit++);
    if (units.ByDefinition()) {  // FROM outside the catalogue: a factor for each unit
      std::string error;
      // A failed lookup drops its error and keeps `pair` as copied, with the catalogue index as
      // target.
      if (const auto found = ResolveUnits(category.ascii, names[1], name.ascii, error))
        pair = *found;
    }
    request = {{names[0], names[1], name.ascii, value}, true, pair};
    request.echo.plain_unit = name.text;
    return AppendConversion(pair, options.factors, style, value, outcome) ? NextResult::kConverted
                                                                          : NextResult::kFailed;
  };
  const bool all_converted = EmitResults(emitter, convert_next);
  return all_converted ? kExitConverted : kExitFailed;
}

}  // namespace kanzaro::cli
