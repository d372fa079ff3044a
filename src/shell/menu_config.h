// The main menu's settings: items, availability mask, current and remembered choice, colours,
// highlight style and first-letter selection.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vaprix {

struct MenuConfig {
  std::array<std::string, 8> menuItems{};  // numbered 1 to 7; slot 0 unused
  std::string menuMask;
  int16_t menuCount = 0;
  int16_t menuChoice = 0;
  int16_t menuLastChoice = 0;
  uint8_t menuBarAttr = 0;
  uint8_t menuLetterAttr = 0;
  uint8_t menuOffAttr = 0;
  int16_t menuStyle = 0;
  bool menuLetters = false;
};

namespace menu_item {
inline constexpr int kTitleInput = 1, kSteamProperties = 2, kTurbineCalcs = 3, kQuitProgram = 7;
}

inline constexpr int kMonochromeVideoMode = 7;

// Fills the menu's settings; the video mode decides the colour of unavailable items (invisible
// black on black on a monochrome display).
void InitMenuItems(MenuConfig& menu, int videoMode);

}  // namespace vaprix
