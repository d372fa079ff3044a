// The expansion turbine input form and results window around the turbine calculation.
#pragma once

#include "screens/cases.h"
#include "steam/steam_coefficients.h"
#include "windows/window_kit.h"

namespace vaprix {

struct Program;

inline constexpr double kDefaultInletPressurePsia = 600.0;
inline constexpr double kDefaultOutletPressurePsia = 150.0;
inline constexpr double kDefaultEfficiencyPercent = 60.0;

// The form's rule for values left at 0: the pressures become 600 and 150 psia, the efficiency
// 60 %; the inlet temperature stays 0 and means saturated steam. The command line applies the
// same rule.
void ApplyTurbineDefaults(TurbineCase& t);

// Opens the input and help windows, runs the four-field form and applies the defaults; both
// windows stay open for the results.
void TurbineInputScreen(Program& p);
// Runs the calculation on the program's turbine case through its step runner.
void CalculateTurbine(Program& p);
// Shows the results until a key, then closes the results window (the menu closes the input
// screen's two).
void TurbineResultsScreen(Program& p);

// Opens the results window on top of the kit's windows and shows the case's values and warning
// line in it; the window stays open.
void DrawTurbineResults(WindowKit& kit, const TurbineCase& t, const SteamCoefficients& table);

}  // namespace vaprix
