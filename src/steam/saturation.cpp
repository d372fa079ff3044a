// The saturation correlations: terms added in a fixed order, every field from its own row.
#include "steam/saturation.h"

#include <cmath>

#include "steam/steam_math.h"

namespace vaprix {

double SatCorrelation(const SteamCoefficients& table, int row, double x) {
  auto c = [&](int column) { return table.At(row, column); };
  double r = x * c(1);
  r = r + c(2) / x;
  r = r + std::pow(x, 0.5) * c(3);
  r = r + Ln(x) * c(4);
  r = r + std::pow(x, 2.0) * c(5);
  r = r + std::pow(x, 3.0) * c(6);
  r = r + c(7);
  return r;
}

SaturationState SaturationProperties(const SteamCoefficients& table, double p) {
  SaturationState s;
  s.tSat = SatCorrelation(table, sat_row::kTSat, p);
  s.vf = SatCorrelation(table, sat_row::kVf, p);
  s.vg = SatCorrelation(table, p < kVgHighFitPressurePsia ? sat_row::kVgLow : sat_row::kVgHigh, p);
  s.hf = SatCorrelation(table, sat_row::kHf, p);
  s.hg = SatCorrelation(table, sat_row::kHg, p);
  s.sf = SatCorrelation(table, sat_row::kSf, p);
  s.sg = SatCorrelation(table, sat_row::kSg, p);
  return s;
}

}  // namespace vaprix
