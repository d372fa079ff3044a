// The curses key table and the mapping of typed characters to key texts.
#include "terminal/curses_keys.h"

#include <curses.h>

#include <algorithm>

#include "windows/cp437.h"
#include "windows/keys.h"

namespace vaprix {

namespace {

// xterm reports Shift+Fn as F(n+12), Ctrl+Fn as F(n+24) and Alt+Fn as F(n+48); the PC gives
// Shift+F1..F10 84..93, Ctrl+F1..F10 94..103, Alt+F1..F10 104..113 and F11/F12 133..140.
constexpr char Sc(int code) {
  return static_cast<char>(code);
}
// clang-format off
const KeyMapping kTable[] = {
    {KEY_F(1), Sc(59)},   {KEY_F(2), Sc(60)},   {KEY_F(3), Sc(61)},   {KEY_F(4), Sc(62)},
    {KEY_F(5), Sc(63)},   {KEY_F(6), Sc(64)},   {KEY_F(7), Sc(65)},   {KEY_F(8), Sc(66)},
    {KEY_F(9), Sc(67)},   {KEY_F(10), Sc(68)},  {KEY_F(11), Sc(133)}, {KEY_F(12), Sc(134)},
    {KEY_F(13), Sc(84)},  {KEY_F(14), Sc(85)},  {KEY_F(15), Sc(86)},  {KEY_F(16), Sc(87)},
    {KEY_F(17), Sc(88)},  {KEY_F(18), Sc(89)},  {KEY_F(19), Sc(90)},  {KEY_F(20), Sc(91)},
    {KEY_F(21), Sc(92)},  {KEY_F(22), Sc(93)},  {KEY_F(23), Sc(135)}, {KEY_F(24), Sc(136)},
    {KEY_F(25), Sc(94)},  {KEY_F(26), Sc(95)},  {KEY_F(27), Sc(96)},  {KEY_F(28), Sc(97)},
    {KEY_F(29), Sc(98)},  {KEY_F(30), Sc(99)},  {KEY_F(31), Sc(100)}, {KEY_F(32), Sc(101)},
    {KEY_F(33), Sc(102)}, {KEY_F(34), Sc(103)}, {KEY_F(35), Sc(137)}, {KEY_F(36), Sc(138)},
    {KEY_F(49), Sc(104)}, {KEY_F(50), Sc(105)}, {KEY_F(51), Sc(106)}, {KEY_F(52), Sc(107)},
    {KEY_F(53), Sc(108)}, {KEY_F(54), Sc(109)}, {KEY_F(55), Sc(110)}, {KEY_F(56), Sc(111)},
    {KEY_F(57), Sc(112)}, {KEY_F(58), Sc(113)}, {KEY_F(59), Sc(139)}, {KEY_F(60), Sc(140)},
    {KEY_UP, scan::kUp},     {KEY_DOWN, scan::kDown},   {KEY_LEFT, scan::kLeft},
    {KEY_RIGHT, scan::kRight}, {KEY_HOME, scan::kHome}, {KEY_END, scan::kEnd},
    {KEY_PPAGE, scan::kPgUp},  {KEY_NPAGE, scan::kPgDn}, {KEY_IC, scan::kIns},
    {KEY_DC, scan::kDel},
    // The keypad's corners where a terminal reports them apart from the cursor keys.
    {KEY_A1, scan::kHome},     {KEY_A3, scan::kPgUp},   {KEY_C1, scan::kEnd},
    {KEY_C3, scan::kPgDn},     {KEY_BTAB, Sc(15)},
};
// clang-format on

// Keys that curses decodes but that are one-character keys on the PC.
struct PlainKey {
  int cursesKey;
  char code;
};
const PlainKey kPlainKeys[] = {
    {KEY_ENTER, '\r'},
    {KEY_BACKSPACE, '\b'},
};

// Control characters that the PC delivers with different codes.
struct ControlKey {
  char32_t ch;
  char code;
};
constexpr ControlKey kControlKeys[] = {
    {U'\r', '\r'},   // Enter
    {U'\n', '\r'},   // Enter on terminals that send a line feed
    {U'\b', '\b'},   // Backspace as Ctrl+H
    {0x7F, '\b'},    // Backspace as DEL
    {0x1B, '\x1b'},  // Esc
    {U'\t', '\t'},   // Tab
};

}  // namespace

std::span<const KeyMapping> CursesKeyTable() {
  return kTable;
}

std::optional<std::string> KeyTextForCursesKey(int cursesKey) {
  for (const PlainKey& key : kPlainKeys) {
    if (key.cursesKey == cursesKey) return std::string(1, key.code);
  }
  for (const KeyMapping& key : kTable) {
    if (key.cursesKey == cursesKey) return ExtendedKey(key.scanCode);
  }
  return std::nullopt;
}

std::optional<std::string> KeyTextForCharacter(char32_t ch) {
  for (const ControlKey& key : kControlKeys) {
    if (key.ch == ch) return std::string(1, key.code);
  }
  // Ctrl+letter keys arrive as codes 1 to 31, as on the PC; code 0 would read as the start of
  // an extended key and is dropped.
  if (ch > 0 && ch < 0x20) return std::string(1, static_cast<char>(ch));
  const int code = UnicodeToCp437(ch);
  if (code < 0) return std::nullopt;
  return std::string(1, static_cast<char>(code));
}

std::optional<std::string> AltForm(const std::string& key) {
  if (!IsExtended(key)) return std::nullopt;
  const int code = static_cast<unsigned char>(key[1]);
  if (code < scan::kF1 || code > scan::kF10) return std::nullopt;
  return ExtendedKey(static_cast<char>(scan::kAltF1 + (code - scan::kF1)));
}

}  // namespace vaprix
