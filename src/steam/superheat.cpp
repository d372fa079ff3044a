// The superheated-steam equation, each named quantity computed in turn as the equation lists it.
#include "steam/superheat.h"

#include <cmath>

#include "steam/steam_math.h"

namespace vaprix {
namespace {

// The equation works in cm3/g, kelvins and atmospheres.
constexpr double kFt3PerLbPerCm3PerG = 0.016018;     // [ft3/lb per cm3/g]
constexpr double kGasConstantAtmCm3PerGK = 4.55504;  // R/M of steam [atm cm3/(g K)]
constexpr double kBtuPerLbPerAtmCm3PerG = 0.043557;  // [BTU/lb per atm cm3/g]

}  // namespace

double FahrenheitToKelvin(double t) {
  return (t - kFreezingPointF) / kFahrenheitPerKelvin + kFreezingPointK;
}

double PsiaToAtm(double p) {
  return p / kPsiaPerAtmosphere;
}

SuperheatState SuperheatProperties(double T, double p) {
  const double a = 80870 / std::pow(T, 2.0);
  const double b = std::pow(10.0, a) * ((-2641.62) / T);
  const double B0 = b + 1.89;
  const double q = (std::pow(p, 2.0) / std::pow(T, 2.0)) * B0;
  const double c = 372420 / std::pow(T, 2.0) + 2;
  const double d = b * c;
  const double B1 = d + 1.89;
  const double g2 = T * 0.21828 - 126970 / T;
  const double e2 = (g2 * 2) * B1 - 126970 * (B0 / T);
  const double g1 = 82.54 - 162460 / T;
  const double e1 = (g1 * 2) * B1 - 162460 * (B0 / T);

  SuperheatState state;
  const double W = B0 * (1 + (q / p) * ((q * g2) * B0 + g1)) + (T / p) * kGasConstantAtmCm3PerGK;
  state.v = kFt3PerLbPerCm3PerG * W;

  const double Z = p * B1 + (q * 0.5) * (((q * e2) + g1) * B0 + e1);
  state.h = (T * 0.63296 + 775.596) + std::pow(T, 2.0) * 0.000162467 + Ln(T) * 20.5697 +
            Z * kBtuPerLbPerAtmCm3PerG;

  const double Y = ((((0.5 * (B0 * g2 - e2 * 2)) * B0) * q - e1) * 0.5) * q + p * (B0 - B1);
  state.s = (-0.0241983) * (Y / T) - 0.355579 - 11.4276 / T + T * 0.00018052 - Ln(p) * 0.11022 +
            Ln(T) * 0.35164;
  return state;
}

}  // namespace vaprix
