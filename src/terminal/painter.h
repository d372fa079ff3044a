// The screen painter: the bytes that make a terminal show the Screen, written with the
// terminal's own capability strings. It sends only the cells whose look changed since the last
// paint, keeps the pen across paints, merges attribute and colour changes into one SGR sequence,
// erases long runs of blanks and moves the cursor only when it is shown. There is no terminal
// behind it: the adapter writes what it returns.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "terminal/capabilities.h"
#include "terminal/colors.h"
#include "windows/screen.h"

namespace vaprix {

class Painter {
 public:
  // utf8: characters as Unicode, otherwise as their ASCII look-alikes.
  Painter(Capabilities caps, ColorDepth depth, bool utf8);

  const Capabilities& Strings() const { return caps_; }

  // The terminal's size; the Screen is drawn into its top-left corner, as many of its rows as
  // the terminal has.
  void SetTerminalSize(int rows, int cols);

  // The bytes that take the terminal from what the last paints left to `screen`: the changed
  // cells, the cursor, and one bell for new beeps when ringBell allows it (otherwise the beeps
  // pass silently).
  const std::string& Paint(const Screen& screen, bool ringBell = true);
  // Whether the last paint rang the bell.
  bool RangBell() const { return rang_; }

  // The terminal shows none of our cells any more (it was cleared): the next paint draws all.
  void ForgetCells() { drawnValid_ = false; }
  // Someone else writes to the terminal now: the attributes reset, and the pen and the cursor's
  // place forgotten. Returns the bytes of the reset.
  const std::string& Release();
  // The cursor was hidden behind the painter's back (or must be hidden now): returns the bytes
  // that hide it when the painter had it shown.
  std::string HideCursor();
  void AssumeCursorHidden() { cursorShown_ = 0; }

 private:
  // What a cell shows: the glyph and the look of its attribute (two cells that look alike need
  // no output, whatever their codes).
  struct Shown {
    wchar_t glyph = 0;
    uint8_t look = 0;
    bool operator==(const Shown&) const = default;
  };
  Shown LookOf(const Cell& cell) const;
  void MoveTo(int row, int col);  // 0-based
  void SetPen(const CellStyle& style);
  // The changed blanks from (row, col) on that one erase can clear, or 1 when erasing does not
  // pay.
  int ErasableRun(const Screen& screen, int row, int col, const Shown& shown) const;
  void PaintBeeps(const Screen& screen, bool ringBell);
  void PaintCursor(const Screen& screen);

  Capabilities caps_;
  bool utf8_;
  bool mergeSgr_ = false;  // every pen string is ESC [ params m: changes go in one sequence
  // Per code and per attribute byte, computed once.
  std::array<wchar_t, 256> glyphs_{};
  std::array<bool, 256> hidden_{};
  std::array<CellStyle, 256> styles_{};
  std::array<uint8_t, 256> lookalike_{};  // the first attribute byte that looks the same
  int terminalCols_ = Screen::kCols;
  int rows_ = Screen::kRows;   // of the Screen that the terminal shows
  bool skipLastCell_ = false;  // writing the terminal's bottom-right cell would scroll it
  // What the terminal shows now: its pen and cursor, as left by our last output.
  bool penKnown_ = false;
  CellStyle pen_;
  int cursorRow_ = -1, cursorCol_ = -1;  // 0-based; -1 unknown
  int cursorShown_ = -1;                 // -1 unknown
  std::array<Shown, Screen::kRows * Screen::kCols> drawn_{};
  bool drawnValid_ = false;
  uint32_t beeps_ = 0;
  bool rang_ = false;
  std::string out_;
};

}  // namespace vaprix
