// Console operations over the Screen: locate, colour, print at the cursor in the current colour,
// clear rows 1 to 24, beep. The field editors and the results windows draw through these.
#pragma once

#include <string_view>

#include "windows/screen.h"

namespace vaprix {

void Locate(Screen& screen, int row, int col);
void SetColor(Screen& screen, Pc fg, Pc bg);
// Prints at the cursor in the current colour and leaves the cursor after the text.
void PrintText(Screen& screen, std::string_view text);
// Prints at the cursor, then ends the output line: the cursor goes to column 1 of the next row.
void PrintLine(Screen& screen, std::string_view text);
// Clears rows 1 to 24 in the current colour (row 25 holds the label line) and homes the cursor.
void ClearRows(Screen& screen);
void Beep(Screen& screen);

}  // namespace vaprix
