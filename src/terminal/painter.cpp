// The screen painter: changed cells, pen economy, erased runs, beeps and the cursor.
#include "terminal/painter.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "windows/cp437.h"
#include "windows/utf8.h"

namespace vaprix {

namespace {

constexpr int kShortestErase = 12;  // blanks worth an erase and the cursor move after it

// The parameters of ESC [ params m, or nothing for any other string.
std::optional<std::string_view> SgrParameters(std::string_view sequence) {
  if (sequence.size() < 3 || !sequence.starts_with("\x1b[") || !sequence.ends_with('m')) {
    return std::nullopt;
  }
  std::string_view params = sequence.substr(2, sequence.size() - 3);
  if (params.find_first_not_of("0123456789;") != std::string_view::npos) return std::nullopt;
  return params;
}

bool Plain(const CellStyle& style) {
  return !style.bold && !style.blink && !style.reverse && !style.dim;
}

}  // namespace

Painter::Painter(Capabilities caps, ColorDepth depth, bool utf8)
    : caps_(std::move(caps)), utf8_(utf8) {
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<uint8_t>(code);
    glyphs_[code] = utf8_ ? static_cast<wchar_t>(Cp437ToUnicode(byte))
                          : static_cast<wchar_t>(Cp437ToAscii(byte));
    styles_[code] = StyleFor(byte, depth);
    hidden_[code] = styles_[code].hidden;
    lookalike_[code] = byte;
    for (int other = 0; other < code; ++other) {
      if (styles_[other] == styles_[code]) {
        lookalike_[code] = static_cast<uint8_t>(other);
        break;
      }
    }
  }
  const Capabilities& t = caps_;
  mergeSgr_ = t.reset.ends_with("\x1b[m") || t.reset.ends_with("\x1b[0m");
  for (const std::string* piece : {&t.bold, &t.blink, &t.reverse, &t.dim}) {
    if (!piece->empty() && !SgrParameters(*piece)) mergeSgr_ = false;
  }
  for (int n = 0; n < 16; ++n) {
    if (!t.fg[n].empty() && !SgrParameters(t.fg[n])) mergeSgr_ = false;
    if (!t.bg[n].empty() && !SgrParameters(t.bg[n])) mergeSgr_ = false;
  }
}

void Painter::SetTerminalSize(int rows, int cols) {
  terminalCols_ = cols;
  rows_ = std::clamp(rows, 1, Screen::kRows);
  skipLastCell_ = caps_.lastCellScrolls && rows <= Screen::kRows && cols == Screen::kCols;
}

Painter::Shown Painter::LookOf(const Cell& cell) const {
  return Shown{hidden_[cell.attr] ? L' ' : glyphs_[cell.ch], lookalike_[cell.attr]};
}

const std::string& Painter::Release() {
  out_ = caps_.reset;
  penKnown_ = false;
  cursorRow_ = cursorCol_ = -1;
  return out_;
}

std::string Painter::HideCursor() {
  const bool shown = cursorShown_ != 0;
  cursorShown_ = 0;
  return shown ? caps_.hideCursor : std::string();
}

void Painter::MoveTo(int row, int col) {
  if (cursorRow_ == row && cursorCol_ == col) return;
  std::string move = caps_.cursorAddress(row, col);
  if (cursorRow_ == row && caps_.columnAddress) {
    std::string column = caps_.columnAddress(col);
    if (!column.empty() && column.size() < move.size()) move = std::move(column);
  }
  out_ += move;
  cursorRow_ = row;
  cursorCol_ = col;
}

void Painter::SetPen(const CellStyle& want) {
  const Capabilities& t = caps_;
  if (penKnown_ && pen_.fg == want.fg && pen_.bg == want.bg && pen_.bold == want.bold &&
      pen_.blink == want.blink && pen_.reverse == want.reverse && pen_.dim == want.dim) {
    return;
  }
  const CellStyle& pen = pen_;
  const bool reset = !penKnown_ || (pen.bold && !want.bold) || (pen.blink && !want.blink) ||
                     (pen.reverse && !want.reverse) || (pen.dim && !want.dim);
  std::array<const std::string*, 7> pieces{};
  size_t count = 0;
  if (want.bold && (reset || !pen.bold)) pieces[count++] = &t.bold;
  if (want.blink && (reset || !pen.blink)) pieces[count++] = &t.blink;
  if (want.reverse && (reset || !pen.reverse)) pieces[count++] = &t.reverse;
  if (want.dim && (reset || !pen.dim)) pieces[count++] = &t.dim;
  if (want.fg >= 0 && (reset || pen.fg != want.fg)) pieces[count++] = &t.fg[want.fg & 15];
  if (want.bg >= 0 && (reset || pen.bg != want.bg)) pieces[count++] = &t.bg[want.bg & 15];
  if (!mergeSgr_ || !penKnown_) {
    // Unknown pen: the terminal's full reset first (it may also reset the character set).
    if (reset) out_ += t.reset;
    for (size_t i = 0; i < count; ++i) out_ += *pieces[i];
  } else {
    out_ += "\x1b[";
    bool first = true;
    if (reset) {
      out_ += '0';
      first = false;
    }
    for (size_t i = 0; i < count; ++i) {
      if (pieces[i]->empty()) continue;
      if (!first) out_ += ';';
      out_ += *SgrParameters(*pieces[i]);
      first = false;
    }
    out_ += 'm';
  }
  pen_ = want;
  penKnown_ = true;
}

int Painter::ErasableRun(const Screen& screen, int row, int col, const Shown& shown) const {
  if (shown.glyph != L' ' || !caps_.eraseChars) return 1;
  if (!Plain(styles_[screen.cells[static_cast<size_t>(row * Screen::kCols + col)].attr])) {
    return 1;
  }
  int end = col + 1;
  for (; end < Screen::kCols; ++end) {
    const size_t next = static_cast<size_t>(row * Screen::kCols + end);
    const Shown look = LookOf(screen.cells[next]);
    if (!(look == shown) || (drawnValid_ && drawn_[next] == look)) break;
  }
  return end - col >= kShortestErase ? end - col : 1;
}

const std::string& Painter::Paint(const Screen& screen, bool ringBell) {
  out_.clear();
  if (!screen.cursorVisible && cursorShown_ != 0) {
    out_ += caps_.hideCursor;  // before drawing, so that it does not run along
    cursorShown_ = 0;
  }
  for (int row = 0; row < rows_; ++row) {
    for (int col = 0; col < Screen::kCols; ++col) {
      const size_t index = static_cast<size_t>(row * Screen::kCols + col);
      const Cell cell = screen.cells[index];
      const Shown shown = LookOf(cell);
      if (drawnValid_ && drawn_[index] == shown) continue;
      drawn_[index] = shown;
      if (skipLastCell_ && row == rows_ - 1 && col == Screen::kCols - 1) continue;
      MoveTo(row, col);
      SetPen(styles_[cell.attr]);
      // A long run of changed blanks in plain colours is erased with the background colour.
      if (const int run = ErasableRun(screen, row, col, shown); run > 1) {
        out_ += caps_.eraseChars(run);
        for (int c = col + 1; c < col + run; ++c) {
          drawn_[static_cast<size_t>(row * Screen::kCols + c)] = shown;
        }
        col += run - 1;
        continue;  // the cursor stays where the run began
      }
      if (utf8_) {
        AppendUtf8(out_, static_cast<char32_t>(shown.glyph));
      } else {
        out_.push_back(static_cast<char>(shown.glyph));
      }
      // After the last column the terminal's cursor waits to wrap: its place is unknown.
      cursorCol_ = col + 1 < terminalCols_ ? col + 1 : -1;
      if (cursorCol_ < 0) cursorRow_ = -1;
    }
  }
  drawnValid_ = true;
  PaintBeeps(screen, ringBell);
  PaintCursor(screen);
  return out_;
}

void Painter::PaintBeeps(const Screen& screen, bool ringBell) {
  if (screen.beeps < beeps_) beeps_ = screen.beeps;  // the program restarted
  rang_ = ringBell && screen.beeps > beeps_;
  if (rang_) out_ += caps_.bell;
  beeps_ = screen.beeps;
}

void Painter::PaintCursor(const Screen& screen) {
  if (!screen.cursorVisible) return;
  MoveTo(std::clamp(screen.cursorRow, 1, rows_) - 1,
         std::clamp(screen.cursorCol, 1, Screen::kCols) - 1);
  if (cursorShown_ != 1) {
    out_ += caps_.showCursor;
    cursorShown_ = 1;
  }
}

}  // namespace vaprix
