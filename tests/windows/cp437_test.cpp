// The code page of the Screen's cells: code page 437 against Unicode both ways, and the ASCII
// look-alikes.
#include "windows/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace vaprix {
namespace {

TEST(Cp437, EveryCodeFromSpaceUpReadsBackFromItsGlyph) {
  std::set<char32_t> glyphs;
  for (int code = 1; code < 256; ++code) {
    const char32_t glyph = Cp437ToUnicode(static_cast<uint8_t>(code));
    glyphs.insert(glyph);
    if (code >= 32) {
      EXPECT_EQ(UnicodeToCp437(glyph), code) << "code " << code;
    }
  }
  EXPECT_EQ(glyphs.size(), 255u) << "two codes share a glyph";
  EXPECT_EQ(Cp437ToUnicode(0), U' ');
}

TEST(Cp437, TypedCharactersMapWhereTheCodePageHasThem) {
  const struct {
    char32_t ch;
    int code;
  } cases[] = {{U'a', 'a'},  {U'~', '~'},  {U'é', 0x82}, {U'Ç', 0x80}, {U'µ', 0xE6},  {U'μ', 0xE6},
               {U'ß', 0xE1}, {U'β', 0xE1}, {U'½', 0xAB}, {U'±', 0xF1}, {U'²', 0xFD},  {U'€', -1},
               {U'✓', -1},   {U'日', -1},  {U'☺', -1},   {U'♪', -1},   {U'\x7f', -1}, {U'ø', -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(UnicodeToCp437(c.ch), c.code) << "U+" << std::hex << static_cast<int>(c.ch);
  }
}

TEST(Cp437, AsciiLookAlikesArePrintableAndKeepTheLines) {
  for (int code = 0; code < 256; ++code) {
    const char ch = Cp437ToAscii(static_cast<uint8_t>(code));
    EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << "code " << code;
    if (code >= 0x20 && code < 0x7F) {
      EXPECT_EQ(ch, code);
    }
  }
  // Both frame types of the window kit, the shadow, the block and the pointer.
  const struct {
    int code;
    char ch;
  } cases[] = {{0, ' '},   {201, '+'}, {187, '+'}, {200, '+'}, {188, '+'}, {186, '|'},
               {205, '-'}, {213, '+'}, {184, '+'}, {212, '+'}, {190, '+'}, {179, '|'},
               {196, '-'}, {197, '+'}, {176, '.'}, {219, '#'}, {16, '>'},  {255, ' '}};
  for (const auto& c : cases) EXPECT_EQ(Cp437ToAscii(static_cast<uint8_t>(c.code)), c.ch) << c.code;
}

}  // namespace
}  // namespace vaprix
