// The terminal's terminfo entry: read once at set-up, let go at the end. The capability table
// (capabilities.h) takes its strings from it.
#pragma once

namespace vaprix {

// Reads the entry that TERM names, for the terminal on fd; false when there is none.
bool OpenTerminfo(int fd);
// Lets the entry go; the capabilities' parameterised strings are unusable afterwards.
void CloseTerminfo();
// The size the entry gives, for a terminal that cannot tell its own; false when it gives none.
bool TerminfoSize(int& rows, int& cols);

}  // namespace vaprix
