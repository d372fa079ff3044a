// How an attribute byte (foreground + 16 * background, bit 7 blinking) is shown on a terminal
// with 16 colours, with 8 (bright foregrounds through bold) or with none (monochrome).
#pragma once

#include <cstdint>

namespace vaprix {

enum class ColorDepth { kMonochrome, kEight, kSixteen };

// The terminal's rendering of one attribute byte. fg and bg are palette indices of the terminal
// (ANSI order: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, 8-15
// bright), -1 on a monochrome terminal. A hidden cell shows a blank.
struct CellStyle {
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool dim = false;
  bool hidden = false;
  bool operator==(const CellStyle&) const = default;
};

// The terminal palette index of a PC colour 0..15.
int PaletteIndex(int pcColor);

CellStyle StyleFor(uint8_t attr, ColorDepth depth);

// The depth of a terminal with this many colours (terminfo's colors).
ColorDepth DepthForColors(int colors);

}  // namespace vaprix
