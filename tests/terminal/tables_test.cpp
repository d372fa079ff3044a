// The terminal library's tables: the colour renderings of the attribute bytes and the curses
// key table.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "terminal/colors.h"
#include "terminal/curses_keys.h"
#include "windows/keys.h"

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

TEST(TerminalKeys, TableCoversThePcKeysOnce) {
  std::set<int> codes;
  std::set<char> scans;
  for (const KeyMapping& key : CursesKeyTable()) {
    EXPECT_TRUE(codes.insert(key.cursesKey).second) << "curses key " << key.cursesKey << " twice";
    scans.insert(key.scanCode);
  }
  using namespace scan;
  for (char needed : {kF1,  kF2,   kF3, kF4,   kF5,   kF6,    kF7,  kF8,   kF9,   kF10, kF11,
                      kF12, kHome, kUp, kPgUp, kLeft, kRight, kEnd, kDown, kPgDn, kIns, kDel}) {
    EXPECT_TRUE(scans.count(needed)) << "scan " << int(static_cast<unsigned char>(needed));
  }
  for (int n = 0; n < 10; ++n) EXPECT_TRUE(scans.count(static_cast<char>(kAltF1 + n))) << n;
}

TEST(TerminalKeys, TypedCharactersBecomePcKeyTexts) {
  const struct {
    char32_t ch;
    std::optional<std::string> key;
  } cases[] = {
      {U'\r', KeyEnter},           {U'\n', KeyEnter},    {8, KeyBackspace},
      {127, KeyBackspace},         {27, KeyEsc},         {U'\t', KeyTab},
      {1, std::string("\x01")},    {0, std::nullopt},    {U'x', "x"},
      {U'é', std::string("\x82")}, {U'€', std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyTextForCharacter(c.ch), c.key) << "U+" << std::hex << static_cast<int>(c.ch);
  }
}

TEST(TerminalKeys, AltFormsOfTheFunctionKeys) {
  EXPECT_EQ(AltForm(ExtendedKey(scan::kF1)), ExtendedKey(scan::kAltF1));
  EXPECT_EQ(AltForm(ExtendedKey(scan::kF10)), ExtendedKey(static_cast<char>(scan::kAltF1 + 9)));
  EXPECT_EQ(AltForm(ExtendedKey(scan::kF11)), std::nullopt);
  EXPECT_EQ(AltForm(ExtendedKey(scan::kUp)), std::nullopt);
  EXPECT_EQ(AltForm("a"), std::nullopt);
}

}  // namespace
}  // namespace vaprix
