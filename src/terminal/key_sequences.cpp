// The key sequence tables.
#include "terminal/key_sequences.h"

#include <charconv>

#include "windows/cp437.h"
#include "windows/keys.h"

namespace vaprix {

namespace {

constexpr char Sc(int code) {
  return static_cast<char>(code);
}

// The PC's forms of F1 to F12: plain, Shift, Ctrl, Alt.
struct FunctionKeyCodes {
  char plain, shift, ctrl, alt;
};
constexpr FunctionKeyCodes kFunctionKeys[] = {
    {Sc(59), Sc(84), Sc(94), Sc(104)},    {Sc(60), Sc(85), Sc(95), Sc(105)},
    {Sc(61), Sc(86), Sc(96), Sc(106)},    {Sc(62), Sc(87), Sc(97), Sc(107)},
    {Sc(63), Sc(88), Sc(98), Sc(108)},    {Sc(64), Sc(89), Sc(99), Sc(109)},
    {Sc(65), Sc(90), Sc(100), Sc(110)},   {Sc(66), Sc(91), Sc(101), Sc(111)},
    {Sc(67), Sc(92), Sc(102), Sc(112)},   {Sc(68), Sc(93), Sc(103), Sc(113)},
    {Sc(133), Sc(135), Sc(137), Sc(139)}, {Sc(134), Sc(136), Sc(138), Sc(140)},
};

constexpr char kBackTab = 15;  // Shift+Tab

// ESC [ number ~ (and rxvt's $ ^ @ for Shift, Ctrl, Ctrl+Shift).
struct NumberedKey {
  int number;
  char scan;
};
constexpr NumberedKey kTildeKeys[] = {
    {1, scan::kHome}, {2, scan::kIns},  {3, scan::kDel},  {4, scan::kEnd},  {5, scan::kPgUp},
    {6, scan::kPgDn}, {7, scan::kHome}, {8, scan::kEnd},  {11, scan::kF1},  {12, scan::kF2},
    {13, scan::kF3},  {14, scan::kF4},  {15, scan::kF5},  {17, scan::kF6},  {18, scan::kF7},
    {19, scan::kF8},  {20, scan::kF9},  {21, scan::kF10}, {23, scan::kF11}, {24, scan::kF12},
};

// ESC [ final and ESC O final for the cursor keys and F1 to F4; rxvt sends Shift+arrows as
// ESC [ a..d and Ctrl+arrows as ESC O a..d.
struct LetterKey {
  char final;
  char scan;
};
constexpr LetterKey kLetterKeys[] = {
    {'A', scan::kUp},   {'B', scan::kDown},  {'C', scan::kRight}, {'D', scan::kLeft},
    {'H', scan::kHome}, {'F', scan::kEnd},   {'P', scan::kF1},    {'Q', scan::kF2},
    {'R', scan::kF3},   {'S', scan::kF4},    {'Z', kBackTab},     {'a', scan::kUp},
    {'b', scan::kDown}, {'c', scan::kRight}, {'d', scan::kLeft},
};

// The keypad in application mode, ESC O final: its digits, point, Enter and operators.
struct KeypadKey {
  char final;
  char ch;
};
constexpr KeypadKey kKeypadKeys[] = {
    {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'}, {'u', '5'},
    {'v', '6'}, {'w', '7'}, {'x', '8'}, {'y', '9'}, {'n', '.'}, {'M', '\r'},
    {'k', '+'}, {'m', '-'}, {'j', '*'}, {'o', '/'}, {'X', '='}, {'l', ','},
};

// Control characters that the PC delivers with other codes.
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

// The numbers of a parameter string "a;b": missing ones are `fallback`, and nothing comes back
// when a parameter is not a plain number.
struct Numbers {
  int first = 1, second = 1;
};
std::optional<Numbers> ParseNumbers(std::string_view params) {
  Numbers numbers;
  const size_t semicolon = params.find(';');
  const std::string_view a = params.substr(0, semicolon);
  const std::string_view b =
      semicolon == std::string_view::npos ? std::string_view() : params.substr(semicolon + 1);
  for (auto [text, target] : {std::pair{a, &numbers.first}, std::pair{b, &numbers.second}}) {
    if (text.empty()) continue;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *target);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  }
  return numbers;
}

// The modifier bits of a modifier parameter (1 means none).
int Bits(int modifier) {
  return modifier > 1 ? modifier - 1 : 0;
}

std::optional<char> LetterScan(char final) {
  for (const LetterKey& key : kLetterKeys)
    if (key.final == final) return key.scan;
  return std::nullopt;
}

}  // namespace

std::string ModifiedKey(char scanCode, int modifierBits) {
  modifierBits &= ~(64 | 128);  // Caps Lock and Num Lock, as the keyboard protocol reports them
  if (scanCode == kBackTab) return ExtendedKey(kBackTab);
  for (const FunctionKeyCodes& key : kFunctionKeys) {
    if (key.plain != scanCode) continue;
    switch (modifierBits) {
      case kShiftBit:
        return ExtendedKey(key.shift);
      case kCtrlBit:
        return ExtendedKey(key.ctrl);
      case kAltBit:
        return ExtendedKey(key.alt);
      default:
        return ExtendedKey(key.plain);
    }
  }
  return ExtendedKey(scanCode);
}

std::optional<std::string> CsiKey(std::string_view params, char final) {
  if (final == '~' || final == '$' || final == '^' || final == '@') {
    const std::optional<Numbers> numbers = ParseNumbers(params);
    if (!numbers || params.empty()) return std::nullopt;
    int bits = Bits(numbers->second);
    if (final == '$') bits = kShiftBit;
    if (final == '^') bits = kCtrlBit;
    if (final == '@') bits = kCtrlBit | kShiftBit;
    for (const NumberedKey& key : kTildeKeys)
      if (key.number == numbers->first) return ModifiedKey(key.scan, bits);
    return std::nullopt;
  }
  // Letters carry no number of their own: "1;5A" is Ctrl+Up. Anything else ending in a letter
  // (a cursor position report, "24;80R") is no key.
  const std::optional<char> scanCode = LetterScan(final);
  const std::optional<Numbers> numbers = ParseNumbers(params);
  if (!scanCode || !numbers || numbers->first != 1) return std::nullopt;
  const int bits = final >= 'a' && final <= 'd' ? kShiftBit : Bits(numbers->second);
  return ModifiedKey(*scanCode, bits);
}

std::optional<std::string> Ss3Key(std::string_view params, char final) {
  const std::optional<Numbers> numbers = ParseNumbers(params);
  if (!numbers) return std::nullopt;
  for (const KeypadKey& key : kKeypadKeys)
    if (key.final == final) return std::string(1, key.ch);
  const std::optional<char> scanCode = LetterScan(final);
  if (!scanCode || final == 'Z') return std::nullopt;
  // An older xterm puts the modifier alone after the O: ESC O 5 P is Ctrl+F1.
  const int modifier =
      params.find(';') == std::string_view::npos ? numbers->first : numbers->second;
  const int bits = final >= 'a' && final <= 'd' ? kCtrlBit : Bits(modifier);
  return ModifiedKey(*scanCode, bits);
}

std::optional<std::string> LinuxConsoleKey(char final) {
  if (final < 'A' || final > 'E') return std::nullopt;
  return ExtendedKey(static_cast<char>(scan::kF1 + (final - 'A')));
}

std::optional<std::string> CharacterKey(char32_t ch) {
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

std::optional<std::string> AltCharacterKey(char32_t ch) {
  switch (ch) {
    case U'1':
      return ExtendedKey(scan::kF1);
    case U'4':
      return ExtendedKey(scan::kF4);
    case U'0':
      return ExtendedKey(scan::kF10);
    default:
      return std::nullopt;
  }
}

}  // namespace vaprix
