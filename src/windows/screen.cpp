// Cell access of the Screen.
#include "windows/screen.h"

namespace vaprix {

bool Screen::Linear(int row, int col, int& index) {
  index = (row - 1) * kCols + (col - 1);
  return row >= 1 && col >= 1 && index < kRows * kCols;
}

void Screen::Put(int row, int col, uint8_t ch, uint8_t a) {
  int index = 0;
  if (Linear(row, col, index)) cells[index] = Cell{ch, a};
}

void Screen::PutAttr(int row, int col, uint8_t a) {
  int index = 0;
  if (Linear(row, col, index)) cells[index].attr = a;
}

std::string Screen::RowText(int row, int fromCol, int toCol) const {
  std::string text;
  if (row < 1 || row > kRows) return text;
  for (int col = fromCol < 1 ? 1 : fromCol; col <= toCol && col <= kCols; ++col) {
    uint8_t ch = At(row, col).ch;
    text.push_back(ch == 0 ? ' ' : static_cast<char>(ch));
  }
  return text;
}

}  // namespace vaprix
