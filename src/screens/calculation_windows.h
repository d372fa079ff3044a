// The windows of the calculation screens: input, help and results windows share their colours
// (light grey on blue, frame light grey on green, double frame) and draw no shadow; a results
// window prints its values with print pictures, dashes where a value could not be computed, and
// a warning on its one free row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "windows/window_kit.h"

namespace vaprix {

inline constexpr int kWarningRow = 23;         // the one row both results windows leave free
inline constexpr uint8_t kWarningAttr = 0x1E;  // yellow on blue

void OpenCalculationWindow(WindowKit& kit, int row, int col, int height, int width,
                           uint8_t shadowAttr);

// Prints a result at screen (row, col) with the picture and ends the line; a value that is not
// this case's own is shown as dashes filling the picture's width.
void PrintResult(Screen& screen, int row, int col, double value, std::string_view picture,
                 bool computed = true);

// Writes the warning line centred on the warning row of the top window; nothing when empty.
void ShowWarning(WindowKit& kit, const std::string& line);

}  // namespace vaprix
