// The expansion turbine calculation: inlet state, isentropic and actual end states with the two
// temperature searches, outlet quality and steam rates, every step run through the step runner.
#pragma once

#include "shell/step_runner.h"
#include "steam/saturation.h"
#include "steam/steam_coefficients.h"

namespace vaprix {

// Power equivalent of one kilowatt-hour [BTU/kWh]; a steam rate is lb of steam per kWh.
inline constexpr double kBtuPerKilowattHour = 3413.0;
// A search stops when its compared quantity lies within this fraction of the target.
inline constexpr double kSearchTolerance = 0.002;
// Upper end of the search range [F]; the first step is this minus the saturation temperature.
inline constexpr double kSearchCeilingF = 1000.0;
// After this many halvings the search step is below the resolution of a double.
inline constexpr int kMaxSearchHalvings = 60;

struct TurbineCase {
  double inletPressure = 0;         // P1 [psia]
  double inletTemperature = 0;      // T1 [F]; exactly 0 means saturated steam
  double outletPressure = 0;        // P2 [psia]
  double expansionEfficiency = 0;   // [%]
  double inletEnthalpy = 0;         // h1 [BTU/lb]
  double inletEntropy = 0;          // s1 [BTU/(lb F)]
  double outletEnthalpy = 0;        // actual h2 [BTU/lb]
  double outletTemperature = 0;     // actual T2 [F]; also the iterate of both searches
  double outletQuality = 0;         // x2 [lb vapour/lb]
  double theoreticalSteamRate = 0;  // [lb/kWh]
  double actualSteamRate = 0;       // [lb/kWh]
  SaturationState outletSaturation;

  // Whether the last run's searches stopped without meeting the tolerance (bound reached or
  // a faulting trial), so that the results can say so; false when a search did not run.
  bool entropySearchUnconverged = false;
  bool enthalpySearchUnconverged = false;
  // Evaluations of the superheated equation made by each search of the last run.
  int entropySearchEvaluations = 0;
  int enthalpySearchEvaluations = 0;
};

// Which property of the superheated state a search compares with its target.
enum class SearchQuantity { kEntropy, kEnthalpy };

struct SearchOutcome {
  bool converged = false;
  int evaluations = 0;
};

// Halves its way from the outlet saturation temperature towards the temperature at which the
// superheated state at the outlet pressure has the target value, leaving the iterate in
// outletTemperature. `location` numbers the search's first step; its later steps take the
// next three numbers (trial evaluation, tolerance test, move).
SearchOutcome SearchOutletTemperature(TurbineCase& turbine, double target, SearchQuantity quantity,
                                      int location, const StepRunner& runner);

void CalculateTurbine(TurbineCase& turbine, const SteamCoefficients& table,
                      const StepRunner& runner);

}  // namespace vaprix
