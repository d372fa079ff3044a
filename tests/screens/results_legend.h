// The colour letters of the results windows' blocks in the screen tests: the frame, the title,
// the text and the blinking hint.
#pragma once

#include "screens/calculation_windows.h"
#include "support/screen_blocks.h"

namespace vaprix::testing {

inline const Legend kResultsLegend = {{'g', role::kCalculationFrame},
                                      {'R', role::kResultsTitle},
                                      {'b', role::kCalculation},
                                      {'h', role::kHint}};

}  // namespace vaprix::testing
