// The PC character set (code page 437) against Unicode: what each of the 256 codes looks like,
// its plain-ASCII look-alike for terminals that cannot show Unicode, and the way back for typed
// keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vaprix {

// The Unicode character that shows the code; code 0 shows as a blank.
char32_t Cp437ToUnicode(uint8_t code);

// A printable ASCII character that looks like the code: + - | for line drawing, # for blocks,
// the bare letter for accented ones. Code 0 is a blank.
char Cp437ToAscii(uint8_t code);

// The code for a typed character, or -1 when the character set has none. Only codes 32 and up
// come back: the glyphs below 32 share their codes with control keys (Enter, Esc, Backspace).
int UnicodeToCp437(char32_t ch);

// A text of codes as UTF-8, each code as the character that shows it (for text written to files
// and standard output).
std::string Cp437ToUtf8(std::string_view codes);

}  // namespace vaprix
