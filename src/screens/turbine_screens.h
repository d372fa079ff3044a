// The expansion turbine input form and results window around the turbine calculation.
#pragma once

namespace vaprix {

struct Program;

inline constexpr double kDefaultInletPressurePsia = 600.0;
inline constexpr double kDefaultOutletPressurePsia = 150.0;
inline constexpr double kDefaultEfficiencyPercent = 60.0;

// Opens the input and help windows, runs the four-field form and applies the defaults; both
// windows stay open for the results.
void TurbineInputScreen(Program& p);
// Runs the calculation on the program's turbine case through its step runner.
void CalculateTurbine(Program& p);
// Shows the results until a key, then closes the feature's three windows.
void TurbineResultsScreen(Program& p);

}  // namespace vaprix
