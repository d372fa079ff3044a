// Expected screens as a reader writes them: a block of text rows and, beside it, a block of one
// letter per cell for the colours, with a legend that names each letter's colours. A failing
// comparison prints what the screen shows in the same two blocks, ready to compare or paste.
//
//   EXPECT_TRUE(ScreenShows(screen, 13, 1, R"(
//   ╔═══ Results ═══╗
//   ║ Value 1.00‸   ║)", R"(
//   ggggRRRRRRRRRgggg
//   gbbbbbbbbbbbbbbbg)", {{'g', 0x27}, {'R', 0x4F}, {'b', 0x17}}));
//
// In a text block "‸" stands before the character the cursor is on (the cursor must be shown);
// a line is compared over its length, and one that ends in "⏎" has its trailing blanks
// compared too (editors trim them otherwise). In a colour block a blank is a cell not checked.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "windows/screen.h"

namespace vaprix::testing {

// One letter per attribute byte: {'b', 0x17} is light grey on blue.
using Legend = std::vector<std::pair<char, uint8_t>>;

// The PC colours of an attribute byte in words: "light grey on blue", "blinking bright white
// on red".
std::string AttrName(uint8_t attr);

// Compares the screen from (firstRow, firstCol) with the text block and, when given, the colour
// block read through the legend.
::testing::AssertionResult ScreenShows(const Screen& screen, int firstRow, int firstCol,
                                       std::string_view text, std::string_view colours = {},
                                       const Legend& legend = {});

// Rows of the whole screen, text and colours cell for cell, and the cursor; on a difference
// both screens are printed as blocks, with the rows that differ marked.
::testing::AssertionResult SameScreen(const Screen& actual, const Screen& expected);

// The whole screen as its two blocks and the legend of the colours it uses.
std::string ScreenBlocks(const Screen& screen);

}  // namespace vaprix::testing
