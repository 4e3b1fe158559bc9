// The exact constants the unit definitions are built from, each as the
// definition that fixes it gives it.
#pragma once

#include "engine/exact_value.h"

namespace kanzaro::categories {

// SI prefixes, SI Brochure (9th ed.), Table 7.
inline constexpr ExactValue kMilli = ExactValue::Decimal("0.001");
inline constexpr ExactValue kCenti = ExactValue::Decimal("0.01");

// International yard and pound agreement (1959); NIST SP 811 (2008), appendix B.8.
inline constexpr ExactValue kInch = ExactValue::Decimal("0.0254");       // m
inline constexpr ExactValue kFoot = 12 * kInch;                          // m
inline constexpr ExactValue kPound = ExactValue::Decimal("0.45359237");  // kg, avoirdupois

// Standard acceleration of gravity, 3rd CGPM (1901); ISO 80000-3.
inline constexpr ExactValue kStandardGravity = ExactValue::Decimal("9.80665");  // m/s2
inline constexpr ExactValue kKilogramForce = kStandardGravity;                  // N
inline constexpr ExactValue kPoundForce = kPound * kStandardGravity;            // N

// US liquid gallon of 231 in3 (NIST Handbook 44, appendix C) and the petroleum
// barrel of 42 of them (NIST SP 811, appendix B.8).
inline constexpr ExactValue kUsGallon = 231 * Cube(kInch);  // m3
inline constexpr ExactValue kBarrel = 42 * kUsGallon;       // m3

inline constexpr ExactValue kHour = 3600;  // s, SI Brochure (9th ed.), Table 8

}  // namespace kanzaro::categories
