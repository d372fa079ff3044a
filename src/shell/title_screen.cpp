// The title screen and its block-letter logo.
#include "shell/title_screen.h"

#include "shell/key_service.h"
#include "shell/version.h"

namespace vaprix {

namespace {

constexpr char kBlock = static_cast<char>(219);

// The letters drawn with '#' for a block: each 7 rows high with strokes one block thick, 8 or 9
// columns wide, 3 blank columns between letters, 66 columns in all.
constexpr std::array<const char*, kLogoRows> kLogoDrawing = {
    "#      #      ###      #######    #######    #########   #       #",
    "#      #     #   #     #      #   #      #       #        #     # ",
    " #    #     #     #    #      #   #      #       #         #   #  ",
    " #    #    #       #   #######    #######        #           #    ",
    "  #  #     #########   #          #   #          #         #   #  ",
    "  #  #     #       #   #          #    #         #        #     # ",
    "   ##      #       #   #          #     #    #########   #       #",
};

std::array<std::string, kLogoRows> MakeLogo() {
  std::array<std::string, kLogoRows> logo;
  for (int r = 0; r < kLogoRows; ++r) {
    logo[r] = kLogoDrawing[r];
    for (char& ch : logo[r])
      if (ch == '#') ch = kBlock;
  }
  return logo;
}

}  // namespace

const std::array<std::string, kLogoRows>& TitleLogo() {
  static const std::array<std::string, kLogoRows> logo = MakeLogo();
  return logo;
}

void TitleScreen(ShellState& s) {
  WindowKit& kit = s.windows;
  kit.OpenWindow(1, 1, 24, 80, MakeAttr(7, 1), MakeAttr(7, 4), 2, MakeAttr(8, 0), 0, 0);
  kit.WindowTitle(5, MakeAttr(23, 1), " Hit Any Key to Continue ");
  for (int r = 0; r < kLogoRows; ++r) kit.PrintCentered(2 + r, TitleLogo()[r]);
  kit.PrintCentered(10, "Steam Properties and Related Calculations");
  kit.PrintCentered(11, "by");
  kit.PrintCentered(13, "Quen Engineering");
  // What the program is, which version, and where to read more.
  kit.PrintCentered(14, "A calculator for water and steam, for plant and process engineers");
  kit.PrintCentered(15, std::string("Version ") + kVersion);
  kit.PrintCentered(16, "The manual: man vaprix");
  WaitKey(s);
  kit.CloseWindow();
}

}  // namespace vaprix
