// The real program end to end: title screen, banner and main menu in their colours and
// line-drawing characters, the bar moved by the arrow keys, and its ends with the terminal
// given back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "e2e_support.h"
#include "pty_driver.h"

namespace vaprix::e2e {
namespace {

// Terminal palette indices of the PC colours used here.
constexpr int kBlue = 4, kGreen = 2, kRed = 1, kMagenta = 5, kLightGrey = 7, kDarkGrey = 8,
              kYellow = 11, kWhite = 15;

bool TitleShown(const PtySession& s) {
  return s.Row(24).find("Hit Any Key to Continue") != std::string::npos;
}
bool MenuShown(const PtySession& s) {
  return s.Row(5).find("[ MAIN MENU ]") != std::string::npos &&
         s.Row(12).find("Quit Program") != std::string::npos;
}
// The row of the menu bar: the row whose column 20 is on the light grey bar.
int BarRow(const PtySession& s) {
  for (int row = 6; row <= 12; ++row) {
    if (s.Cell(row, 20).bg == kLightGrey) return row;
  }
  return 0;
}

class Menu : public testing::Test {
 protected:
  void StartAtTitle(std::initializer_list<std::string> env = {}) {
    session = std::make_unique<PtySession>(VaprixLaunch(env));
    ASSERT_TRUE(session->WaitUntil([&] { return TitleShown(*session); })) << session->Dump();
    ASSERT_TRUE(session->WaitQuiet(50));
  }
  void StartAtMenu(std::initializer_list<std::string> env = {}) {
    StartAtTitle(env);
    session->Key(VTERM_KEY_ENTER);
    ASSERT_TRUE(session->WaitUntil([&] { return MenuShown(*session); })) << session->Dump();
    ASSERT_TRUE(session->WaitQuiet(50));
  }
  void TearDown() override {
    if (session && !finished) {
      EXPECT_TRUE(session->Alive()) << "died\n" << session->Dump();
    }
  }
  void ExpectEndedRestored() {
    finished = true;
    ASSERT_TRUE(session->WaitExit(2000)) << session->Dump();
    ASSERT_TRUE(WIFEXITED(session->WaitStatus()));
    EXPECT_EQ(WEXITSTATUS(session->WaitStatus()), 0);
    EXPECT_TRUE(TerminalRestored(*session)) << session->Dump();
  }
  std::unique_ptr<PtySession> session;
  bool finished = false;
};

TEST_F(Menu, TitleScreenInItsColoursAndBlockLetters) {
  StartAtTitle();
  const PtySession& s = *session;
  EXPECT_EQ(s.Cell(1, 1).text, "╔");
  EXPECT_EQ(s.Cell(24, 80).text, "╝");
  EXPECT_EQ(s.Cell(1, 1).fg, kLightGrey);
  EXPECT_EQ(s.Cell(1, 1).bg, kRed);
  EXPECT_TRUE(s.Cell(24, 30).blink) << s.Dump();  // the bottom hint blinks
  int blocks = 0;
  for (int row = 3; row <= 9; ++row) {
    for (int col = 1; col <= 80; ++col) {
      if (s.Cell(row, col).text != "█") continue;
      ++blocks;
      EXPECT_TRUE(col >= 8 && col <= 73) << row << "," << col;
    }
  }
  EXPECT_GT(blocks, 50);
  EXPECT_NE(s.Row(11).find("Steam Properties and Related Calculations"), std::string::npos);
  EXPECT_EQ(s.Row(25), std::string(80, ' '));
  EXPECT_EQ(s.Cell(25, 40).bg, kBlue);
}

TEST_F(Menu, BannerAndMenuInTheirColours) {
  StartAtMenu();
  const PtySession& s = *session;
  EXPECT_EQ(s.Row(2, 33, 48), "QUEN ENGINEERING") << s.Dump();
  EXPECT_EQ(s.Cell(2, 33).fg, kWhite);
  EXPECT_EQ(s.Cell(2, 33).bg, kBlue);
  EXPECT_EQ(s.Cell(1, 1).text, "╒");
  EXPECT_EQ(s.Cell(1, 1).bg, kRed);
  EXPECT_NE(s.Row(3).find("VAPRIX:  Steam Properties & Related Calcualtions"), std::string::npos);

  EXPECT_EQ(s.Cell(5, 1).text, "╔");
  EXPECT_EQ(s.Cell(5, 1).fg, kYellow);
  EXPECT_EQ(s.Cell(5, 1).bg, kGreen);
  EXPECT_EQ(s.Row(6, 12, 22), "Title Input");
  for (int col = 2; col <= 39; ++col) {
    EXPECT_EQ(s.Cell(6, col).bg, kLightGrey) << col;
    EXPECT_EQ(s.Cell(6, col).fg, kBlue) << col;
  }
  for (int row : {7, 8, 12}) {  // first letters of the other available items
    EXPECT_EQ(s.Cell(row, 12).fg, kWhite) << row;
    EXPECT_EQ(s.Cell(row, 12).bg, kMagenta) << row;
  }
  for (int row : {9, 10, 11}) {  // unavailable items
    EXPECT_EQ(s.Cell(row, 12).fg, kDarkGrey) << row;
    EXPECT_EQ(s.Cell(row, 12).bg, kBlue) << row;
  }
  EXPECT_EQ(s.Row(25, 1, 5), "1HELP");
  EXPECT_FALSE(s.CursorVisible());
}

TEST_F(Menu, ArrowKeysMoveTheBarOverAvailableItems) {
  StartAtMenu();
  const struct {
    VTermKey key;
    int row;
  } moves[] = {{VTERM_KEY_DOWN, 7}, {VTERM_KEY_DOWN, 8},  {VTERM_KEY_DOWN, 12},
               {VTERM_KEY_UP, 8},   {VTERM_KEY_DOWN, 12}, {VTERM_KEY_DOWN, 6},
               {VTERM_KEY_UP, 12},  {VTERM_KEY_HOME, 6},  {VTERM_KEY_END, 12}};
  for (const auto& move : moves) {
    session->Key(move.key);
    ASSERT_TRUE(session->WaitUntil([&] { return BarRow(*session) == move.row; }))
        << "bar expected on row " << move.row << "\n"
        << session->Dump();
    EXPECT_EQ(session->Cell(6, 12).bg, move.row == 6 ? kLightGrey : kMagenta);
  }
}

TEST_F(Menu, EscEndsFromTheMenu) {
  StartAtMenu();
  session->Key(VTERM_KEY_ESCAPE);
  ExpectEndedRestored();
}

TEST_F(Menu, QuitProgramEnds) {
  StartAtMenu();
  session->Type(U'q');
  ExpectEndedRestored();
}

TEST_F(Menu, AsciiLookAlikesOutsideUtf8) {
  StartAtTitle({"LANG=C"});
  EXPECT_EQ(session->Cell(1, 1).text, "+");
  EXPECT_EQ(session->Cell(1, 2).text, "-");
  EXPECT_EQ(session->Cell(2, 1).text, "|");
  EXPECT_NE(session->Row(3).find('#'), std::string::npos) << session->Dump();
}

TEST_F(Menu, EightColoursShowBrightTextBold) {
  StartAtMenu({"TERM=xterm"});
  CellView banner = session->Cell(2, 33);
  EXPECT_EQ(banner.text, "Q");
  EXPECT_EQ(banner.fg, kLightGrey);
  EXPECT_TRUE(banner.bold);
  CellView frame = session->Cell(5, 1);
  EXPECT_EQ(frame.fg, 3);  // yellow is bright brown
  EXPECT_TRUE(frame.bold);
  EXPECT_FALSE(session->Cell(1, 1).bold);  // light grey on red is not bright
}

TEST_F(Menu, MonochromeHidesTheUnavailableItems) {
  StartAtMenu({"TERM=xterm-mono"});
  for (int row : {9, 10, 11}) {
    EXPECT_EQ(session->Row(row, 2, 39), std::string(38, ' ')) << row;
  }
  EXPECT_EQ(session->Row(12, 12, 23), "Quit Program");
  EXPECT_TRUE(session->Cell(6, 20).reverse);  // the bar stays visible
}

}  // namespace
}  // namespace vaprix::e2e
