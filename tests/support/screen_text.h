// Comparing the Screen with expected text: rows as plain text blocks, attribute look-ups, and a
// dump of the whole screen when a comparison fails.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "windows/screen.h"

namespace vaprix::testing {

// The whole screen as 25 lines of 80 characters, each as the Unicode character it shows (code 0
// as a blank), for failure messages.
std::string DumpScreen(const Screen& screen);

// Compares rows firstRow, firstRow + 1, ... with the lines of block (a raw string; a leading
// newline is ignored). Each line is compared with columns 1 to its length; write box-drawing
// and block characters as their Unicode forms.
::testing::AssertionResult RowsAre(const Screen& screen, int firstRow, std::string_view block);
// The same with the lines of block starting at column firstCol.
::testing::AssertionResult RowsAre(const Screen& screen, int firstRow, int firstCol,
                                   std::string_view block);

// The text of row r from column c1 to c2, each code as the Unicode character it shows.
std::string Text(const Screen& screen, int row, int fromCol = 1, int toCol = Screen::kCols);

// The text between two columns of a row without its blank margins, when it is centred there (the
// margins equal, or the left one a column wider); otherwise a note with both margins.
std::string CentredText(const Screen& screen, int row, int fromCol, int toCol);

inline uint8_t AttrAt(const Screen& screen, int row, int col) {
  return screen.At(row, col).attr;
}

// Whether every cell of the rectangle has the attribute.
::testing::AssertionResult AttrsAre(const Screen& screen, int row, int col, int height, int width,
                                    uint8_t attr);

// The UTF-8 text of the character a code page 437 code shows (code 0 as a blank).
std::string Utf8(uint8_t code);

}  // namespace vaprix::testing
