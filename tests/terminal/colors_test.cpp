// The colour tables: PC colours to the terminal's palette, and each colour depth's rendering of
// the attribute bytes.
#include "terminal/colors.h"

#include <gtest/gtest.h>

namespace vaprix {
namespace {

TEST(TerminalColors, PcColoursGoToTheAnsiPalette) {
  // black blue green cyan red magenta brown grey, then their bright forms
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(PaletteIndex(pc), expected[pc]) << "colour " << pc;
}

TEST(TerminalColors, DepthsRenderAttributes) {
  struct Case {
    uint8_t attr;
    ColorDepth depth;
    CellStyle style;
  };
  const Case cases[] = {
      {0x17, ColorDepth::kSixteen, {7, 4, false, false, false, false, false}},
      {0x1F, ColorDepth::kSixteen, {15, 4, false, false, false, false, false}},
      {0xF1, ColorDepth::kSixteen, {4, 7, false, true, false, false, false}},
      {0x97, ColorDepth::kSixteen, {7, 4, false, true, false, false, false}},
      {0x1F, ColorDepth::kEight, {7, 4, true, false, false, false, false}},
      {0x2E, ColorDepth::kEight, {3, 2, true, false, false, false, false}},
      {0x18, ColorDepth::kEight, {0, 4, true, false, false, false, false}},
      {0x47, ColorDepth::kEight, {7, 1, false, false, false, false, false}},
      {0x07, ColorDepth::kMonochrome, {-1, -1, false, false, false, false, false}},
      {0x17, ColorDepth::kMonochrome, {-1, -1, false, false, false, false, false}},
      {0x1F, ColorDepth::kMonochrome, {-1, -1, true, false, false, false, false}},
      {0x71, ColorDepth::kMonochrome, {-1, -1, false, false, true, false, false}},
      {0xF1, ColorDepth::kMonochrome, {-1, -1, false, true, true, false, false}},
      {0x7F, ColorDepth::kMonochrome, {-1, -1, true, false, true, false, false}},
      {0x08, ColorDepth::kMonochrome, {-1, -1, false, false, false, true, false}},
      {0x00, ColorDepth::kMonochrome, {-1, -1, false, false, false, false, true}},
      {0x77, ColorDepth::kMonochrome, {-1, -1, false, false, true, false, true}},
  };
  for (const Case& c : cases) {
    CellStyle got = StyleFor(c.attr, c.depth);
    EXPECT_EQ(got, c.style) << "attr 0x" << std::hex << int(c.attr) << " depth "
                            << static_cast<int>(c.depth) << ": fg " << std::dec << got.fg << " bg "
                            << got.bg << " bold " << got.bold << " blink " << got.blink
                            << " reverse " << got.reverse << " dim " << got.dim << " hidden "
                            << got.hidden;
  }
}

TEST(TerminalColors, TheDepthFollowsTheTerminalsColours) {
  EXPECT_EQ(DepthForColors(256), ColorDepth::kSixteen);
  EXPECT_EQ(DepthForColors(16), ColorDepth::kSixteen);
  EXPECT_EQ(DepthForColors(8), ColorDepth::kEight);
  EXPECT_EQ(DepthForColors(2), ColorDepth::kMonochrome);
  EXPECT_EQ(DepthForColors(0), ColorDepth::kMonochrome);
}

}  // namespace
}  // namespace vaprix
