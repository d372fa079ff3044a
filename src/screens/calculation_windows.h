// The windows of the calculation screens: input, help and results windows share their colours
// (light grey on blue, frame light grey on green, double frame) and draw no shadow.
#pragma once

#include <cstdint>

#include "windows/window_kit.h"

namespace vaprix {

inline void OpenCalculationWindow(WindowKit& kit, int row, int col, int height, int width,
                                  uint8_t shadowAttr) {
  kit.OpenWindow(row, col, height, width, MakeAttr(7, 1), MakeAttr(7, 2), 2, shadowAttr, 0, 0);
}

}  // namespace vaprix
