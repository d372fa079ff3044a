// The Screen: 25 rows by 80 columns of code-page-437 characters with attribute bytes, the
// cursor and the current colour. Every drawing operation of the program writes here; only the
// terminal adapter turns it into terminal output.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vaprix {

struct Cell {
  uint8_t ch = 0;       // code page 437; 0 shows as a blank
  uint8_t attr = 0x07;  // foreground + 16 * background, bit 7 blinking
  bool operator==(const Cell&) const = default;
};

struct Screen {
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  std::array<Cell, kRows * kCols> cells{};
  int cursorRow = 1;  // 1-based, as every position in the program
  int cursorCol = 1;
  bool cursorVisible = false;  // shown only while the program edits a field or a reply
  uint8_t attr = 0x07;         // the current colour of console output
  uint8_t border = 0;          // overscan colour; kept for completeness, terminals have none
  uint32_t beeps = 0;          // count of beeps asked for; the adapter sounds the new ones

  static bool Inside(int row, int col) {
    return row >= 1 && row <= kRows && col >= 1 && col <= kCols;
  }
  Cell& At(int row, int col) { return cells[Index(row, col)]; }
  const Cell& At(int row, int col) const { return cells[Index(row, col)]; }

  // Writes one cell the way video memory takes it: a column past 80 runs on into the next row,
  // and anything outside the 2000 cells is dropped.
  void Put(int row, int col, uint8_t ch, uint8_t attr);
  void PutAttr(int row, int col, uint8_t attr);

  // The characters of one row (columns from..to), for tests and diagnostics.
  std::string RowText(int row, int fromCol = 1, int toCol = kCols) const;

 private:
  static int Index(int row, int col) { return (row - 1) * kCols + (col - 1); }
  static bool Linear(int row, int col, int& index);
};

}  // namespace vaprix
