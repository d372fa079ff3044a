// The main menu's items and colours.
#include "shell/menu_config.h"

#include "windows/window_kit.h"

namespace vaprix {

void InitMenuItems(MenuConfig& menu, int videoMode) {
  menu.menuItems = {"",
                    "Title Input        ",
                    "Steam Properties   ",
                    "Turbine Calcs      ",
                    "Nozzle/Jet Calcs   ",
                    "Save Data to File  ",
                    "Load Data from File",
                    "Quit Program       "};
  menu.menuMask = "1110001";
  menu.menuCount = 7;
  menu.menuChoice = 0;
  menu.menuLastChoice = 1;
  menu.menuBarAttr = MakeAttr(1, 15);
  menu.menuLetterAttr = MakeAttr(15, 5);
  menu.menuOffAttr = videoMode == kMonochromeVideoMode ? MakeAttr(0, 0) : MakeAttr(8, 1);
  menu.menuStyle = 1;
  menu.menuLetters = true;
}

}  // namespace vaprix
