// The terminal's own strings, read from its terminfo entry through one table of the capabilities
// the program uses, without their padding. The painter draws with them; the adapter takes and
// gives back the terminal with them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace vaprix {

struct Capabilities {
  // Drawing: the pen. fg and bg hold the 16 colours as far as the terminal has them.
  std::string reset, bold, blink, reverse, dim;
  std::array<std::string, 16> fg, bg;
  std::string showCursor, hideCursor, bell, clearScreen;
  // Taking the terminal and giving it back: the alternate screen, the keypad's codes, and the
  // mouse's SGR (1006) click reports where the entry has them (XM).
  std::string enterScreen, leaveScreen, keypadOn, keypadOff, mouseOn, mouseOff;
  // Parameterised strings (0-based positions). columnAddress may be absent; eraseChars is
  // present only where erased cells take the background colour (ech with bce).
  std::function<std::string(int row, int col)> cursorAddress;
  std::function<std::string(int col)> columnAddress;
  std::function<std::string(int count)> eraseChars;
  int colors = 0;                // 0 without colour strings
  bool lastCellScrolls = false;  // writing the bottom-right cell scrolls (am without xenl)
};

// A terminfo string without its padding ("$<5>", "$<2*/>"), which only a real tty driver needs.
std::string StripPadding(std::string_view value);

// The capabilities of the terminfo entry read by OpenTerminfo (terminfo.h).
Capabilities LoadCapabilities();

}  // namespace vaprix
