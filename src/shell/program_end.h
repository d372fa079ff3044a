// The ways out of a running start-up sequence: a restart requested by the quit dialog, and the
// ends of the program. They unwind everything that was running to the start-up loop, which
// catches them (RunShell); nothing else uses exceptions for control flow.
#pragma once

#include "shell/shell_state.h"

namespace vaprix {

struct RestartRequested {};

struct ProgramExit {
  int status = 0;
};

// Closes every window and abandons whatever is running; the program starts again.
[[noreturn]] void RestartProgram(ShellState& s);

// Clears rows 1 to 24 and ends the program (Quit Program, and "X" in the quit dialog).
[[noreturn]] void QuitProgram(ShellState& s);

// Ends the program leaving the screen as it is (Esc in the main menu).
[[noreturn]] void EndProgram();

}  // namespace vaprix
