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

// The colour pair that shows the style's fg and bg, numbered so that light grey on black (the
// pair the terminal is told to assume as its default) is pair 0. Only for colour depths.
int PairNumber(const CellStyle& style, ColorDepth depth);
// Pairs 0 .. PairsNeeded(depth) - 1 are used.
int PairsNeeded(ColorDepth depth);

}  // namespace vaprix
