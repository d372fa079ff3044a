// Properties of saturated water and steam as functions of pressure, one seven-term correlation
// per property from a row of the coefficient table.
#pragma once

#include "steam/steam_coefficients.h"

namespace vaprix {

// Row numbers of the coefficient table that the saturation state reads.
namespace sat_row {
inline constexpr int kTSat = 1, kVf = 2, kVgLow = 3, kVgHigh = 4, kHf = 5, kHg = 7, kSf = 8,
                     kSg = 10;
}

// Pressure [psia] from which the high-pressure fit of vg (row 4) is used; below it the
// low-pressure fit (row 3), which is also the closer one below 1 psia.
inline constexpr double kVgHighFitPressurePsia = 200.0;

struct SaturationState {
  double tSat = 0;  // saturation temperature [F]
  double vf = 0;    // specific volume of saturated liquid [ft3/lb]
  double vg = 0;    // specific volume of saturated vapour [ft3/lb]
  double hf = 0;    // enthalpy of saturated liquid [BTU/lb]
  double hg = 0;    // enthalpy of saturated vapour [BTU/lb]
  double sf = 0;    // entropy of saturated liquid [BTU/(lb R)]
  double sg = 0;    // entropy of saturated vapour [BTU/(lb R)]
};

// C1 X + C2 / X + C3 X^0.5 + C4 ln X + C5 X^2 + C6 X^3 + C7 for one row, X in psia.
double SatCorrelation(const SteamCoefficients& table, int row, double x);

// The saturation state at pressure p [psia].
SaturationState SaturationProperties(const SteamCoefficients& table, double p);

}  // namespace vaprix
