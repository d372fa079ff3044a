// Superheated steam from the Keenan-Keyes equation of state (without its twelfth-power volume
// term), and the two unit conversions every caller applies to its inputs.
#pragma once

namespace vaprix {

inline constexpr double kFahrenheitPerKelvin = 1.8;   // size of a kelvin in degrees F
inline constexpr double kFreezingPointF = 32.0;       // [F]
inline constexpr double kFreezingPointK = 273.1;      // [K], the model's rounded ice point
inline constexpr double kPsiaPerAtmosphere = 14.696;  // [psia/atm]

struct SuperheatState {
  double v = 0;  // specific volume [ft3/lb]
  double h = 0;  // enthalpy [BTU/lb]
  double s = 0;  // entropy [BTU/(lb R)]
};

// t [F] to [K]: (t - 32) / 1.8 + 273.1.
double FahrenheitToKelvin(double t);
// p [psia] to standard atmospheres.
double PsiaToAtm(double p);

// The state at absolute temperature T [K] and pressure p [atm].
SuperheatState SuperheatProperties(double T, double p);

}  // namespace vaprix
