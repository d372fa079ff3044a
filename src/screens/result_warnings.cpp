// Warnings about results outside what the steam model holds for.
#include "screens/result_warnings.h"

#include "entry/print_picture.h"
#include "steam/model_limits.h"
#include "steam/saturation.h"

namespace vaprix {

namespace {

// A value as a reader writes it: shortest digits, no leading blank, "0" before a lone point.
std::string Plain(double value) {
  std::string text = NumberText(value);
  if (text[0] == ' ') text.erase(0, 1);
  size_t digits = text[0] == '-' ? 1 : 0;
  if (text.size() > digits && text[digits] == '.') text.insert(digits, "0");
  return text;
}

std::string TwoDecimals(double value) {
  std::string text = FormatPicture(value, "#####.##");
  return text.substr(text.find_first_not_of(' '));
}

bool OutsideFits(double pressure) {
  return pressure < kSaturationFitMinPsia || pressure > kSaturationFitMaxPsia;
}

std::string RangeWarning(const std::string& which, double pressure) {
  return "Warning: " + which + Plain(pressure) + " psia is outside the fitted range (" +
         Plain(kSaturationFitMinPsia) + " to " + Plain(kSaturationFitMaxPsia) + " psia).";
}

// A superheated state asked for below the saturation temperature is liquid, not steam.
std::string BelowSaturation(double temperature, double pressure, const SteamCoefficients& table) {
  double tSat = SatCorrelation(table, sat_row::kTSat, pressure);
  if (!(temperature < tSat)) return "";
  return "Warning: " + Plain(temperature) + " F is below saturation (" + TwoDecimals(tSat) +
         " F) at " + Plain(pressure) + " psia; not steam.";
}

}  // namespace

std::string SteamWarning(const SteamCase& steam, const SteamCoefficients& table) {
  if (steam.temperature != 0) {
    std::string below = BelowSaturation(steam.temperature, steam.pressure, table);
    if (!below.empty()) return below;
  }
  if (OutsideFits(steam.pressure)) return RangeWarning("", steam.pressure);
  return "";
}

std::string TurbineWarning(const TurbineCase& turbine, const SteamCoefficients& table) {
  if (turbine.entropySearchUnconverged || turbine.enthalpySearchUnconverged)
    return "Warning: the outlet temperature search stopped short of its 0.2 % tolerance.";
  if (turbine.inletTemperature != 0) {
    std::string below = BelowSaturation(turbine.inletTemperature, turbine.inletPressure, table);
    if (!below.empty()) return below;
  }
  if (OutsideFits(turbine.inletPressure)) return RangeWarning("inlet ", turbine.inletPressure);
  if (OutsideFits(turbine.outletPressure)) return RangeWarning("outlet ", turbine.outletPressure);
  return "";
}

void ShowWarning(WindowKit& kit, const std::string& warning) {
  if (warning.empty() || kit.Level() == 0) return;
  const Window& w = kit.Top();
  int col = w.col + w.width / 2 - static_cast<int>(warning.size()) / 2;
  kit.PrintAt(kWarningRow, col, warning, kWarningAttr);
}

}  // namespace vaprix
