// The title screen: the program's name in large block letters, the subtitle and the maker,
// shown until a key is pressed.
#pragma once

#include <array>
#include <string>

#include "shell/shell_state.h"

namespace vaprix {

inline constexpr int kLogoRows = 7;
inline constexpr int kLogoWidth = 66;

// The logo rows: full blocks (code 219) and blanks spelling VAPRIX.
const std::array<std::string, kLogoRows>& TitleLogo();

void TitleScreen(ShellState& s);

}  // namespace vaprix
