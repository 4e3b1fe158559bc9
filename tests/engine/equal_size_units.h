// Units that are one size by definition: the factor tables must list them
// alike and their exact definitions must agree.
#pragma once

#include "engine/category_list.h"

namespace kanzaro {

struct EqualSizeUnits {
  const char* name;
  int category;
  int first;
  int second;
  // The listed columns agree too; N/m2 and Pa share rows but not columns
  // (factor_tables_test says where they differ).
  bool columns_equal;
};

inline constexpr EqualSizeUnits kEqualSizeUnits[] = {
    {"pressure: kgf/m2 = mmH2O", categories::kPressure, categories::pressure::kKgfPerM2,
     categories::pressure::kMmH2O, true},
    {"pressure: N/mm2 = MPa", categories::kPressure, categories::pressure::kNPerMm2,
     categories::pressure::kMPa, true},
    {"pressure: N/m2 = Pa", categories::kPressure, categories::pressure::kNPerM2,
     categories::pressure::kPa, false},
    {"viscosity: g/cm･s = P", categories::kViscosity, categories::viscosity::kGPerCmS,
     categories::viscosity::kP, true},
    {"viscosity: kg/m･s = Pa･s", categories::kViscosity, categories::viscosity::kKgPerMS,
     categories::viscosity::kPaS, true},
    {"kinematic viscosity: mm2/s = cSt", categories::kKinematicViscosity,
     categories::kinematic_viscosity::kMm2PerS, categories::kinematic_viscosity::kCSt, true},
    {"kinematic viscosity: cm2/s = St", categories::kKinematicViscosity,
     categories::kinematic_viscosity::kCm2PerS, categories::kinematic_viscosity::kSt, true},
};

}  // namespace kanzaro
