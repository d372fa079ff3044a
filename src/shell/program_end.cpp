// The ends of the program and the restart.
#include "shell/program_end.h"

#include "windows/console.h"

namespace vaprix {

void RestartProgram(ShellState& s) {
  while (s.windows.Level() > 0) s.windows.CloseWindow();
  throw RestartRequested{};
}

void QuitProgram(ShellState& s) {
  ClearRows(s.windows.screen);
  throw ProgramExit{0};
}

void EndProgram() {
  throw ProgramExit{0};
}

}  // namespace vaprix
