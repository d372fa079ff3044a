// The main menu: the help window and the menu window below the banner, and the loop that runs
// the chosen item until the user leaves with Esc.
#pragma once

#include "shell/application.h"
#include "shell/shell_state.h"

namespace vaprix {

// Returns only after Esc, with both of its windows closed. Quit Program ends the program
// (QuitProgram, shell/program_end.h).
void MainMenu(ShellState& s, Application& app);

}  // namespace vaprix
