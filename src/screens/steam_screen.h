// The Steam Properties function: a two-field form for pressure and temperature, the saturated or
// superheated calculation, and the results window.
#pragma once

#include "steam/saturation.h"
#include "steam/superheat.h"

namespace vaprix {

struct Program;

struct SteamCase {
  double pressure = 0;     // [psia]; 600 when left at 0; reset after the results
  double temperature = 0;  // [F]; exactly 0 means saturated steam; reset after the results
  SaturationState saturation;
  SuperheatState superheat;
};

inline constexpr double kDefaultSteamPressurePsia = 600.0;

// Opens the input and help windows, runs the form and applies the pressure default; both
// windows stay open for the results.
void SteamInputScreen(Program& p);
void CalculateSteam(Program& p);
// Shows the results until a key, resets both inputs and closes the feature's three windows.
void SteamResultsScreen(Program& p);

}  // namespace vaprix
