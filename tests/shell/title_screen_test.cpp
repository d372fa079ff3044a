// The title screen: its window, texts and the block-letter logo that spells VAPRIX.
#include "shell/title_screen.h"

#include <gtest/gtest.h>

#include "shell/version.h"
#include "shell_rig.h"
#include "support/screen_text.h"

namespace vaprix::testing {
namespace {

// The six letters as a reader sees them ('#' a block), each 7 rows high.
const std::vector<std::vector<std::string>> kLetters = {
    {"#      #", "#      #", " #    # ", " #    # ", "  #  #  ", "  #  #  ", "   ##   "},
    {"   ###   ", "  #   #  ", " #     # ", "#       #", "#########", "#       #", "#       #"},
    {"####### ", "#      #", "#      #", "####### ", "#       ", "#       ", "#       "},
    {"####### ", "#      #", "#      #", "####### ", "#   #   ", "#    #  ", "#     # "},
    {"#########", "    #    ", "    #    ", "    #    ", "    #    ", "    #    ", "#########"},
    {"#       #", " #     # ", "  #   #  ", "    #    ", "  #   #  ", " #     # ", "#       #"},
};

std::string AsDrawing(const std::string& logoRow) {
  std::string drawing;
  for (char ch : logoRow)
    drawing += static_cast<uint8_t>(ch) == 219 ? '#' : (ch == ' ' ? ' ' : '?');
  return drawing;
}

TEST(TitleLogo, SpellsVaprixInLettersSeparatedByThreeBlankColumns) {
  const auto& logo = TitleLogo();
  for (int r = 0; r < kLogoRows; ++r) {
    std::string drawing = AsDrawing(logo[r]);
    ASSERT_EQ(drawing.size(), 66u);
    size_t col = 0;
    for (size_t letter = 0; letter < kLetters.size(); ++letter) {
      const std::string& expected = kLetters[letter][r];
      EXPECT_EQ(drawing.substr(col, expected.size()), expected)
          << "letter " << letter << " row " << r;
      col += expected.size();
      if (letter + 1 < kLetters.size()) {
        EXPECT_EQ(drawing.substr(col, 3), "   ") << "gap after letter " << letter;
        col += 3;
      }
    }
    EXPECT_EQ(col, 66u);
  }
}

TEST(TitleLogo, LettersAreEightOrNineWideWithStrokesOneBlockThick) {
  for (const auto& letter : kLetters) {
    EXPECT_TRUE(letter[0].size() == 8 || letter[0].size() == 9);
    for (const std::string& row : letter) EXPECT_EQ(row.size(), letter[0].size());
  }
  // A stroke two blocks thick would show as a 2 x 2 square of blocks.
  const auto& logo = TitleLogo();
  for (int r = 0; r + 1 < kLogoRows; ++r)
    for (int c = 0; c + 1 < kLogoWidth; ++c) {
      auto block = [&](int rr, int cc) { return static_cast<uint8_t>(logo[rr][cc]) == 219; };
      EXPECT_FALSE(block(r, c) && block(r, c + 1) && block(r + 1, c) && block(r + 1, c + 1))
          << "row " << r << " column " << c;
    }
}

TEST(TitleScreen, WindowTextsAndLogoPlacement) {
  ShellRig rig;
  rig.Run({});
  const Screen& screen = rig.screen();
  EXPECT_EQ(Text(screen, 1, 1, 3), "╔══");
  EXPECT_EQ(Text(screen, 24, 28, 54), "═ Hit Any Key to Continue ═");
  EXPECT_TRUE(AttrsAre(screen, 24, 29, 1, 25, 0x97));
  EXPECT_EQ(AttrAt(screen, 1, 1), 0x47);
  for (int row = 3; row <= 9; ++row) {
    EXPECT_EQ(Text(screen, row, 2, 7), "      ");
    EXPECT_EQ(AsDrawing(std::string(reinterpret_cast<const char*>(&TitleLogo()[row - 3][0]), 66)),
              AsDrawing(screen.RowText(row, 8, 73)));
    EXPECT_EQ(Text(screen, row, 74, 79), "      ");
    EXPECT_TRUE(AttrsAre(screen, row, 2, 1, 78, 0x17));
  }
  EXPECT_EQ(Text(screen, 11, 21, 61), "Steam Properties and Related Calculations");
  EXPECT_EQ(Text(screen, 12, 40, 41), "by");
  EXPECT_EQ(Text(screen, 14, 33, 48), "Quen Engineering");
  // Below the maker: what VAPRIX is, its version and where its manual is, each line centred.
  EXPECT_EQ(CentredText(screen, 15, 2, 79),
            "A calculator for water and steam, for plant and process engineers");
  EXPECT_EQ(CentredText(screen, 16, 2, 79), std::string("Version ") + kVersion);
  EXPECT_EQ(CentredText(screen, 17, 2, 79), "The manual: man vaprix");
  for (int row = 11; row <= 17; ++row) EXPECT_TRUE(AttrsAre(screen, row, 2, 1, 78, 0x17)) << row;
  for (int row : {2, 10, 13, 18, 19, 20, 21, 22, 23})
    EXPECT_EQ(Text(screen, row, 2, 79), std::string(78, ' ')) << row;
  // Row 25 is outside the window and still as the painting of the screen left it.
  EXPECT_TRUE(AttrsAre(screen, 25, 1, 1, 80, 0x17));
  EXPECT_EQ(screen.At(25, 1).ch, 0);
  EXPECT_EQ(rig.s.windows.Level(), 1);
}

}  // namespace
}  // namespace vaprix::testing
