// The main menu's items and colours.
#include "shell/menu_config.h"

#include "shell/window_roles.h"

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
  menu.menuBarAttr = role::kMenuBar;
  menu.menuLetterAttr = role::kMenuLetter;
  menu.menuOffAttr =
      videoMode == kMonochromeVideoMode ? role::kMenuUnavailableMonochrome : role::kMenuUnavailable;
  menu.menuStyle = 1;
  menu.menuLetters = true;
}

}  // namespace vaprix
