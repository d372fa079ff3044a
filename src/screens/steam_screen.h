// The Steam Properties function: a two-field form for pressure and temperature, the saturated or
// superheated calculation, and the results window.
#pragma once

namespace vaprix {

struct Program;

inline constexpr double kDefaultSteamPressurePsia = 600.0;

// Opens the input and help windows, runs the form and applies the pressure default; both
// windows stay open for the results.
void SteamInputScreen(Program& p);
// Runs the calculation on the program's steam case through its step runner.
void CalculateSteam(Program& p);
// Shows the results until a key, resets both inputs and closes the feature's three windows.
void SteamResultsScreen(Program& p);

}  // namespace vaprix
