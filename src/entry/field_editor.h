// The field editor: one decimal or text value edited at a fixed screen position, drawn with
// console output over whatever window is on top, until one of the caller's exit keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "windows/key_source.h"
#include "windows/screen.h"

namespace vaprix {

// What an editor draws on and reads keys from.
struct EntryIo {
  Screen& screen;
  KeySource& keys;
};

// 1 when ch is one character equal to one of the characters of set, otherwise 0.
int16_t InSet(std::string_view ch, std::string_view set);

// Edits a decimal field of width cells at screen (row, col): width - 3 integer places, the point,
// two decimals. Stores the typed value in value when any editing key was pressed, and the key
// that ended the edit (Esc or Enter whole, the second character of an extended key, a click
// whole when exitKeys holds scan::kClick) in key.
void InputNumber(EntryIo io, std::string_view exitKeys, int width, int col, int row, double& value,
                 std::string& key);

// Shows a decimal field's value as the end of an edit leaves it, in the normal colours: blank for
// zero, otherwise with the field's picture. The cursor and the current colour stay as they were.
void ShowNumberField(Screen& screen, int row, int col, int width, double value);

// Edits a text field of width cells at screen (row, col). In picture "#" marks an input cell and
// any other character a fixed cell; a one-character picture is widened with "#". With
// digitsOnly only 0 to 9 can be typed; letters are stored as capitals. A full field beeps.
void InputText(EntryIo io, std::string_view exitKeys, int width, int col, int row,
               std::string_view picture, std::string& text, std::string& key, bool digitsOnly);

}  // namespace vaprix
