// The ways out of a running start-up sequence: a restart requested by the quit dialog, and the
// ends of the program. They unwind everything that was running to the start-up loop.
#pragma once

namespace vaprix {

struct RestartRequested {};

struct ProgramExit {
  int status = 0;
};

}  // namespace vaprix
