// What terminals send for their keys, as tables: the CSI and SS3 sequences of xterm, VTE,
// PuTTY, rxvt, the Linux console, screen and tmux for the function, cursor and editing keys
// (with their modifiers) and for the keypad in application mode, and the rule for typed
// characters. Each function gives the PC key text, or nothing for a sequence that is no key of
// the program's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vaprix {

// Modifier bits as xterm counts them: the modifier parameter minus 1.
inline constexpr int kShiftBit = 1, kAltBit = 2, kCtrlBit = 4;

// ESC [ params final, with params the parameter and intermediate bytes ("1;5", "11", "").
std::optional<std::string> CsiKey(std::string_view params, char final);
// ESC O params final.
std::optional<std::string> Ss3Key(std::string_view params, char final);
// ESC [ [ final, the Linux console's F1 to F5.
std::optional<std::string> LinuxConsoleKey(char final);

// A function or cursor key given by the PC scan code of its plain form, with modifier bits:
// Shift, Ctrl or Alt alone give the PC's Shift, Ctrl and Alt forms of F1 to F12; any other
// modifier, and any modifier of the other keys, counts as the plain key.
std::string ModifiedKey(char scanCode, int modifierBits);

// A typed character: Enter, Backspace (both 8 and 127), Esc and Tab as their PC codes, other
// control characters as themselves, printable characters as their code page 437 codes;
// nothing for a character the code page lacks.
std::optional<std::string> CharacterKey(char32_t ch);

// Esc followed at once by a character, as terminals send Alt+character: Alt+1, Alt+4 and Alt+0
// act as F1, F4 and F10; every other Alt+character is no key.
std::optional<std::string> AltCharacterKey(char32_t ch);

}  // namespace vaprix
