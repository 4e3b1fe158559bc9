// --all over the conversion of single values.
#include "cli/modes/all_units.h"

#include <string>

#include "cli/exit_codes.h"
#include "cli/output/conversion_record.h"
#include "cli/output/result_line.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {

int WriteAllUnits(const ResolvedUnits& units, std::span<const std::string_view, 2> names,
                  std::span<const std::string_view> values, const LineOptions& options,
                  std::ostream& out) {
  static const ResultStyle kDefault;
  const ResultStyle& style = options.style != nullptr ? *options.style : kDefault;
  const UnitCategory& category = UnitCatalogue::Category(units.category);
  int status = kExitConverted;
  std::string outcome;
  std::string line;
  for (const std::string_view value : values) {
    for (int unit = 0; unit < category.UnitCount(); ++unit) {
      const UnitName& name = category.units[static_cast<std::size_t>(unit)];
      ResolvedUnits pair = units;
      pair.target = static_cast<std::int16_t>(unit);
      if (units.ByDefinition()) {  // FROM outside the catalogue: a factor for each unit
        std::string error;
        if (const auto found = ResolveUnits(category.ascii, names[1], name.ascii, error))
          pair = *found;
      }
      outcome.clear();
      const bool converted = AppendConversion(pair, options.factors, style, value, outcome);
      if (!converted) status = kExitFailed;
      line.clear();
      if (options.format != OutputFormat::kPlain) {
        AppendConversionRecord(options.format,
                               {names[0], names[1], name.ascii, value,
                                BasisOf(pair, options.factors), ReferenceOf(pair)},
                               outcome, converted, line);
      } else {
        line = outcome;
        if (converted) line.append(1, ' ').append(name.text);
      }
      out << line << '\n';
    }
  }
  return status;
}

}  // namespace kanzaro::cli
