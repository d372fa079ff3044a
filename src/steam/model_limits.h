// Where the steam model holds, from the comparison with IAPWS-IF97 in docs/accuracy.md
// (tools/accuracy.py); the screens warn about results outside these limits.
#pragma once

namespace vaprix {

// Below this [psia] the liquid enthalpy and entropy of the saturation fits drift past 1 %.
inline constexpr double kSaturationFitMinPsia = 0.62;
// Above this [psia] the saturation temperature fit falls over 5 F short of the critical curve.
inline constexpr double kSaturationFitMaxPsia = 1650.0;
// From this to kVgExcessMaxPsia [psia] the low-pressure vg fit lies up to 1.6 % high.
inline constexpr double kVgExcessMinPsia = 160.0;
inline constexpr double kVgExcessMaxPsia = 192.0;
// Up to this [psia] the superheated equation is within 1 % at any temperature above saturation.
inline constexpr double kSuperheatAnyTemperatureMaxPsia = 1460.0;
// Above kSuperheatAnyTemperatureMaxPsia it needs this much superheat [F] to stay within 1 %.
inline constexpr double kSuperheatMinSuperheatF = 50.0;
// The comparison reached no higher pressure [psia] (just below the critical point)...
inline constexpr double kModelMaxPressurePsia = 3200.0;
// ...and no higher temperature [F].
inline constexpr double kModelMaxTemperatureF = 1500.0;

}  // namespace vaprix
