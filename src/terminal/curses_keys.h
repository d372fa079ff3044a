// Terminal input to key texts: a table from curses key codes to the PC key texts of keys.h, and
// the rule for typed characters (control keys, code page 437, or nothing).
#pragma once

#include <optional>
#include <span>
#include <string>

namespace vaprix {

struct KeyMapping {
  int cursesKey;  // a curses KEY_* code
  char scanCode;  // the PC scan code; the key text is character 0 followed by it
};

// Every curses key the program understands.
std::span<const KeyMapping> CursesKeyTable();

// The key text for a curses key code, or nothing for a key the program does not know.
std::optional<std::string> KeyTextForCursesKey(int cursesKey);

// The key text for a typed character: Enter, Backspace (both 8 and 127), Esc and Tab as their
// PC codes, other control characters as themselves, printable characters as their code page
// 437 codes; nothing for a character the code page lacks.
std::optional<std::string> KeyTextForCharacter(char32_t ch);

// Alt with F1 to F10 as some terminals send it: Esc followed by the plain key. Gives the Alt
// key text for the plain key text, or nothing when the key has no Alt form.
std::optional<std::string> AltForm(const std::string& key);

}  // namespace vaprix
