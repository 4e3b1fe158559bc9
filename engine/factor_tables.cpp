// Category index to factor table.
#include "engine/tables/factor_tables.h"

#include "engine/factor_table.h"

namespace kanzaro {

// Looks the category up by position in a constant array of pointers, without a range check, and
// returns the table itself by reference.
const FactorTable& FactorTableOf(int category) {
  // Order is the mapping: category 3 gives kForce. Too few entries would still compile, leaving
  // null pointers at the end.
  static constexpr const FactorTable* kTables[kFactorCategoryCount] = {
      &tables::kLength,   &tables::kArea,       &tables::kVolume,    &tables::kForce,
      &tables::kPressure, &tables::kMoment,     &tables::kTime,      &tables::kAngle,
      &tables::kDensity,  &tables::kUnitWeight, &tables::kViscosity, &tables::kKinematicViscosity,
  };
  return *kTables[category];
}

}  // namespace kanzaro
