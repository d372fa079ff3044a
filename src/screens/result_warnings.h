// The warning line of the results windows: results that the model cannot stand behind are
// shown all the same, with one line on the window's free row saying why.
#pragma once

#include <string>

#include "screens/steam_screen.h"
#include "screens/turbine_calculation.h"
#include "steam/steam_coefficients.h"
#include "windows/window_kit.h"

namespace vaprix {

inline constexpr int kWarningRow = 23;         // the one row both results windows leave free
inline constexpr uint8_t kWarningAttr = 0x1E;  // yellow on blue

// The most serious warning for a steam properties case, or empty: a superheated temperature
// below saturation, then a pressure outside the fitted range.
std::string SteamWarning(const SteamCase& steam, const SteamCoefficients& table);
// The same for a turbine case: a search that did not converge, then an inlet below saturation,
// then an inlet or outlet pressure outside the fitted range.
std::string TurbineWarning(const TurbineCase& turbine, const SteamCoefficients& table);

// Writes the warning centred on the warning row of the top window; nothing when it is empty.
void ShowWarning(WindowKit& kit, const std::string& warning);

}  // namespace vaprix
