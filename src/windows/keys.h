// Key texts: one character for ordinary keys (Enter 13, Backspace 8, Esc 27, Tab 9, printable
// characters as code page 437 codes), or character 0 followed by the PC scan code of a function
// or cursor key. A mouse click is a key text of its own: character 0, the mark kClick, then the
// screen row and column as character codes; a routine that does not look for clicks ignores it
// as it ignores any key it has no use for.
#pragma once

#include <string>

namespace vaprix {

inline const std::string KeyEnter = std::string(1, '\r');
inline const std::string KeyBackspace = std::string(1, '\b');
inline const std::string KeyEsc = std::string(1, '\x1b');
inline const std::string KeyTab = std::string(1, '\t');
inline const std::string KeyUp = "H";    // second character of the Up arrow
inline const std::string KeyDown = "P";  // second character of the Down arrow

// PC scan codes of the extended keys.
namespace scan {
inline constexpr char kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65,
                      kF8 = 66, kF9 = 67, kF10 = 68, kF11 = static_cast<char>(133),
                      kF12 = static_cast<char>(134);
inline constexpr char kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                      kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
inline constexpr char kAltF1 = 104;                     // Alt+F1 ... Alt+F10 are 104 ... 113
inline constexpr char kClick = static_cast<char>(255);  // no key has this scan code
}  // namespace scan

// A letter a to z as its capital; every other character as it is. Keys compare and are stored
// by this alone, whatever the locale.
constexpr char UpperCase(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

inline std::string ExtendedKey(char code) {
  return std::string{'\0', code};
}
inline bool IsExtended(const std::string& key) {
  return key.size() == 2 && key[0] == '\0';
}

// A click of the left mouse button on screen row `row`, column `col` (1-based).
inline std::string MouseClick(int row, int col) {
  return std::string{'\0', scan::kClick, static_cast<char>(row), static_cast<char>(col)};
}
inline bool IsClick(const std::string& key) {
  return key.size() == 4 && key[0] == '\0' && key[1] == scan::kClick;
}
inline int ClickRow(const std::string& key) {
  return static_cast<unsigned char>(key[2]);
}
inline int ClickCol(const std::string& key) {
  return static_cast<unsigned char>(key[3]);
}

}  // namespace vaprix
