// Console output at the cursor, as a text console prints.
#include "windows/console.h"

#include "windows/window_kit.h"

namespace vaprix {

void Locate(Screen& screen, int row, int col) {
  screen.cursorRow = row;
  screen.cursorCol = col;
}

void SetColor(Screen& screen, Pc fg, Pc bg) {
  screen.attr = Colours(fg, bg);
}

void PrintText(Screen& screen, std::string_view text) {
  for (char ch : text) {
    screen.Put(screen.cursorRow, screen.cursorCol, static_cast<uint8_t>(ch), screen.attr);
    ++screen.cursorCol;
  }
  // A print that reaches past the last column continues on the next row, as on a console.
  while (screen.cursorCol > Screen::kCols) {
    screen.cursorCol -= Screen::kCols;
    ++screen.cursorRow;
  }
  if (screen.cursorRow > Screen::kRows) screen.cursorRow = Screen::kRows;
}

void PrintLine(Screen& screen, std::string_view text) {
  PrintText(screen, text);
  screen.cursorCol = 1;
  if (screen.cursorRow < Screen::kRows) ++screen.cursorRow;
}

void ClearRows(Screen& screen) {
  for (int row = 1; row < Screen::kRows; ++row)
    for (int col = 1; col <= Screen::kCols; ++col) screen.Put(row, col, ' ', screen.attr);
  Locate(screen, 1, 1);
}

void Beep(Screen& screen) {
  ++screen.beeps;
}

}  // namespace vaprix
