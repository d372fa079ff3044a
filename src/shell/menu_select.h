// A vertical menu inside the top window: items centred on the window's middle column, a
// highlight in one of three styles, arrows, Home and End, first-letter selection, a click on an
// item, Enter and Esc.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "windows/key_source.h"
#include "windows/window_kit.h"

namespace vaprix {

namespace menu_style {
inline constexpr int kBar = 1, kBox = 2, kPointer = 3;
}

// Returns when an item was chosen (choice = its number) or Esc was pressed (choice = 0). At
// least one of items 1 to count must be available.
void MenuSelect(WindowKit& kit, KeySource& keys, const std::array<std::string, 8>& items,
                const std::string& mask, int count, int16_t& choice, int16_t& lastChoice,
                uint8_t barAttr, uint8_t letterAttr, uint8_t offAttr, int style, bool letters);

}  // namespace vaprix
