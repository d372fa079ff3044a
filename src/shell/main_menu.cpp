// The main menu screen and its dispatch.
#include "shell/main_menu.h"

#include "shell/key_service.h"
#include "shell/menu_select.h"
#include "shell/program_end.h"
#include "windows/console.h"

namespace vaprix {

namespace {

void OpenMenuHelp(WindowKit& kit) {
  kit.OpenWindow(5, 41, 10, 40, MakeAttr(0, 2), MakeAttr(0, 2), 2, MakeAttr(8, 0), 0, 0);
  kit.WindowTitle(2, MakeAttr(0, 2), " Menu Help Screen ");
  kit.WindowPrint(1, 2, "Enter the first letter of the menu");
  kit.WindowPrint(2, 2, "item or use the [UP-ARROW] or");
  kit.WindowPrint(3, 2, "[DOWN-ARROW] keys to position the");
  kit.WindowPrint(4, 2, "highlight bar over the desired item");
  kit.WindowPrint(5, 2, "and hit [ENTER] to execute the");
  kit.WindowPrint(6, 2, "desired function.");
  kit.WindowPrint(8, 2, "Press [F1] for additional help.");
}

void OpenMenuWindow(WindowKit& kit) {
  kit.OpenWindow(5, 1, 10, 40, MakeAttr(15, 1), MakeAttr(14, 2), 2, MakeAttr(8, 0), 0, 0);
  kit.WindowTitle(2, MakeAttr(14, 1), " [ MAIN MENU ] ");
}

}  // namespace

void QuitProgram(ShellState& s) {
  ClearRows(s.windows.screen);
  throw ProgramExit{0};
}

void MainMenu(ShellState& s, Application& app) {
  s.helpContext = 1;
  OpenMenuHelp(s.windows);
  OpenMenuWindow(s.windows);
  MenuConfig& m = s.menu;
  ShellKeys keys(s);
  for (;;) {
    MenuSelect(s.windows, keys, m.menuItems, m.menuMask, m.menuCount, m.menuChoice,
               m.menuLastChoice, m.menuBarAttr, m.menuLetterAttr, m.menuOffAttr, m.menuStyle,
               m.menuLetters);
    switch (m.menuChoice) {
      case menu_item::kTitleInput:
      case menu_item::kSteamProperties:
      case menu_item::kTurbineCalcs:
        app.RunMenuItem(m.menuChoice);
        break;
      case 4:
      case 5:
      case 6:
        break;  // shown, but without a function
      case menu_item::kQuitProgram:
        QuitProgram(s);
      default:
        s.windows.CloseWindow();
        s.windows.CloseWindow();
        m.menuChoice = 0;
        return;
    }
  }
}

}  // namespace vaprix
