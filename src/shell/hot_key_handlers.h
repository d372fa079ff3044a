// The function keys F1 (help), F4 (about the maker) and F10 (quit): their set-up, the label
// line on row 25, and the three handlers.
#pragma once

#include <string>

#include "shell/shell_state.h"

namespace vaprix {

// Gives F1, F4 and F10 their labels and handlers and makes them live; from then on they are
// served between the steps of the calculations too.
void SetupFunctionKeys(ShellState& s);
void ShowLabelLine(ShellState& s);
void BlankLabelLine(ShellState& s);
// The key text of the labelled key whose slot of the label line holds the screen cell (row,
// col), or an empty text where the line is not shown or the slot has no label.
std::string LabelledKeyAt(const ShellState& s, int row, int col);

void HelpKeyHandler(ShellState& s);
void AboutKeyHandler(ShellState& s);
// Asks whether to leave: "X" or "x" ends the program, any other reply restarts it.
[[noreturn]] void QuitKeyHandler(ShellState& s);

// The reply line of the quit dialog as it is judged: leading blanks dropped, cut at the first
// comma.
std::string QuitReply(const std::string& typed);

}  // namespace vaprix
