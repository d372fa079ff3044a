// The whole program: one run of the start-up sequence after another until the program ends.
#pragma once

#include "windows/devices.h"

namespace vaprix {

// Runs VAPRIX on the given devices until it ends; returns the exit status. A run-time error
// that no trap takes escapes as FatalRunTimeError (shell/step_runner.h).
int RunVaprix(Devices& devices);

}  // namespace vaprix
