// The start-up sequence and the ends of the program.
#include "shell/startup.h"

#include "shell/error_trap.h"
#include "shell/hot_key_handlers.h"
#include "shell/main_menu.h"
#include "shell/program_end.h"
#include "shell/title_screen.h"
#include "windows/console.h"

namespace vaprix {

void HeaderBanner(ShellState& s) {
  WindowKit& kit = s.windows;
  kit.OpenWindow(1, 1, 4, 80, MakeAttr(15, 1), MakeAttr(7, 4), 3, MakeAttr(8, 0), 0, 0);
  kit.PrintCentered(1, "QUEN ENGINEERING");
  kit.PrintCentered(2, s.programName + ":  " + s.programTitle);
}

void StartUp(ShellState& s, Application& app) {
  Screen& screen = s.windows.screen;
  screen.cells.fill(Cell{' ', screen.attr});  // 1. clear the whole screen
  app.ResetState();                           // 2. every record back to its initial value
  SetColor(s.windows.screen, 7, 1);           // 3.
  s.windows.screen.border = 1;
  Locate(s.windows.screen, 1, 1);
  s.windows.InitWindows();                              // 4.
  InitMenuItems(s.menu, s.windows.VideoMode());         // 5, 6. (the key constants are fixed)
  app.LoadCoefficients();                               // 7.
  ArmErrorTrap(s);                                      // 8.
  s.windows.FillRect(1, 1, 25, 80, 0, MakeAttr(7, 1));  // 9.
  TitleScreen(s);                                       // 10.
  s.programName = "VAPRIX";                             // 11.
  s.programTitle = "Steam Properties & Related Calcualtions";
  HeaderBanner(s);          // 12.
  SetupFunctionKeys(s);     // 13.
  ShowLabelLine(s);         // 14.
  MainMenu(s, app);         // 15.
  s.windows.CloseWindow();  // 16.
  throw ProgramExit{0};     // 17.
}

void RestartProgram(ShellState& s) {
  while (s.windows.Level() > 0) s.windows.CloseWindow();
  throw RestartRequested{};
}

int RunShell(ShellState& s, Application& app) {
  for (;;) {
    try {
      StartUp(s, app);
    } catch (const RestartRequested&) {
      continue;
    } catch (const ProgramExit& exit) {
      BlankLabelLine(s);
      if (s.devices) s.devices->terminal.Present(s.windows.screen);
      return exit.status;
    }
  }
}

}  // namespace vaprix
