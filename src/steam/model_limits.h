// Where the steam model holds, from the comparison with IAPWS-IF97 in docs/accuracy.md
// (tools/accuracy.py, which checks every value here); the results windows warn about results
// outside these limits.
#pragma once

namespace vaprix {

// Below this [psia] the liquid enthalpy and entropy of the saturation fits drift past 1 %.
inline constexpr double kSaturationFitMinPsia = 0.62;
// Above this [psia] the saturation temperature fit falls over 5 F short of the critical curve.
inline constexpr double kSaturationFitMaxPsia = 1650.0;
// From this to kVgExcessMaxPsia [psia] the low-pressure vg fit lies up to kVgExcessPercent high.
inline constexpr double kVgExcessMinPsia = 160.0;
inline constexpr double kVgExcessMaxPsia = 192.0;
inline constexpr double kVgExcessPercent = 1.6;
// Up to this [psia] the superheated equation is within 1 % at any temperature above saturation.
inline constexpr double kSuperheatAnyTemperatureMaxPsia = 1460.0;
// Above kSuperheatAnyTemperatureMaxPsia it needs this much superheat [F] to stay within 1 %.
inline constexpr double kSuperheatMinSuperheatF = 50.0;
// The comparison reached no lower and no higher pressure [psia] (the highest just below the
// critical point)...
inline constexpr double kModelMinPressurePsia = 0.1;
inline constexpr double kModelMaxPressurePsia = 3200.0;
// ...and no higher temperature [F].
inline constexpr double kModelMaxTemperatureF = 1500.0;

// How far the enthalpy drop of an expansion [BTU/lb] can be from IAPWS-IF97's where no
// temperature search enters it, measured over outlet pressures and inlet superheats for inlet
// pressures up to each knot (and above the one before it). The fits' and the equation's errors
// largely cancel in a drop, but not in a small one. Beyond the last knot its value holds.
struct DropErrorBound {
  double inletPressurePsia;
  double btuPerLb;
};
inline constexpr DropErrorBound kSaturatedInletDropErrors[] = {
    {100, 0.25},  {200, 0.20},  {300, 0.20},  {400, 0.25},  {500, 0.30},  {600, 0.35},
    {700, 0.50},  {800, 0.80},  {900, 1.10},  {1000, 1.35}, {1100, 1.55}, {1200, 1.60},
    {1300, 1.60}, {1400, 1.40}, {1500, 1.40}, {1600, 2.65}, {1700, 3.45},
};
inline constexpr DropErrorBound kSuperheatedInletDropErrors[] = {
    {100, 0.75},  {200, 0.80},  {300, 0.80},  {400, 0.85},  {500, 0.90},  {600, 0.90},
    {700, 0.95},  {800, 1.00},  {900, 1.05},  {1000, 1.10}, {1100, 1.25}, {1200, 1.25},
    {1300, 1.25}, {1400, 1.60}, {1500, 1.60}, {1600, 1.35}, {1700, 1.40}, {1800, 1.45},
    {1900, 1.50}, {2000, 1.60}, {2100, 1.60}, {2200, 1.65}, {2300, 1.70}, {2400, 1.75},
    {2500, 1.75}, {2600, 1.85}, {2700, 1.85}, {2800, 1.95}, {2900, 1.95}, {3000, 2.00},
    {3100, 2.20}, {3200, 2.40},
};

// The saturation temperature [F] of IAPWS-IF97 at kSaturationFitMinPsia, rounded up: at any
// lower pressure, steam at this temperature or above is superheated.
inline constexpr double kSaturationAtFitMinF = 86.3;

// Upper bounds of the saturation temperature where the fits cannot give it closely enough:
// IAPWS-IF97's value at every 100 psia from 1500 psia on, rounded up. A pressure up to a knot
// has a saturation temperature no higher than the knot's.
struct SaturationBound {
  double pressurePsia;
  double temperatureF;
};
inline constexpr SaturationBound kSaturationUpperBounds[] = {
    {1500, 596.3}, {1600, 605.0}, {1700, 613.2}, {1800, 621.1}, {1900, 628.7}, {2000, 635.9},
    {2100, 642.9}, {2200, 649.5}, {2300, 656.0}, {2400, 662.2}, {2500, 668.2}, {2600, 674.0},
    {2700, 679.6}, {2800, 685.1}, {2900, 690.4}, {3000, 695.5}, {3100, 700.4}, {3200, 705.1},
};

}  // namespace vaprix
