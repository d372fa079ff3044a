// The terminal adapter: the terminal's set-up and restore through ncursesw, presenting the
// Screen through the painter, reading keys through the input reader, resizes and resumes.
#include "terminal/terminal_adapter.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "terminal/capabilities.h"
#include "terminal/colors.h"
#include "terminal/input_reader.h"
#include "terminal/painter.h"
#include "terminal/signals.h"

#if defined(__SANITIZE_ADDRESS__)
// ncursesw keeps some of its tables until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libncursesw.so\nleak:tsearch\n";
}
#endif

namespace vaprix {

namespace {

TerminalAdapter* gLiveAdapter = nullptr;

void RestoreAtExit() {
  if (gLiveAdapter) gLiveAdapter->Restore();
}

// Writes all of the bytes; a full or interrupted terminal is waited for, a gone one dropped.
void WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      pollfd fd{STDOUT_FILENO, POLLOUT, 0};
      poll(&fd, 1, 100);
    } else if (!(n < 0 && errno == EINTR)) {
      return;
    }
  }
}

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

std::string TerminalType() {
  const char* type = std::getenv("TERM");
  return type ? type : "";
}

ColorDepth DepthOf(const Capabilities& caps) {
  return DepthForColors(caps.colors);
}

}  // namespace

struct TerminalAdapter::State {
  SCREEN* term = nullptr;
  ColorDepth depth = ColorDepth::kMonochrome;
  std::optional<Painter> painter;
  InputReader reader;
  SignalHandlers signals;
  // The screen the program last presented.
  Screen last;
  bool haveLast = false;
  bool tooSmall = false;
};

TerminalAdapter::TerminalAdapter() : state_(std::make_unique<State>()) {
  State& s = *state_;
  SaveTerminalModes();

  s.term = newterm(nullptr, stdout, stdin);
  if (s.term == nullptr) {
    throw TerminalUnavailable("cannot use terminal type '" + TerminalType() + "'");
  }
  Capabilities caps = LoadCapabilities();
  if (!caps.cursorAddress) {
    endwin();
    delscreen(s.term);
    s.term = nullptr;
    RestoreTerminalModes();
    throw TerminalUnavailable("terminal type '" + TerminalType() + "' cannot place the cursor");
  }
  SetSignalBytes(caps.reset + caps.showCursor + caps.keypadOff + caps.leaveScreen,
                 caps.enterScreen + caps.keypadOn + caps.hideCursor);
  s.signals.Install();
  gLiveAdapter = this;
  SetTerminalTaken(true);
  static bool atExitRegistered = false;
  if (!atExitRegistered) atExitRegistered = std::atexit(RestoreAtExit) == 0;

  cbreak();  // not raw: Ctrl+C stays the terminal's interrupt
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  meta(stdscr, TRUE);
  set_escdelay(25);  // Esc is the program's main key: answer it at once
  typeahead(-1);     // finish every screen update even while keys are waiting
  curs_set(0);

  s.depth = DepthOf(caps);
  s.painter.emplace(std::move(caps), s.depth, LocaleIsUtf8());
  s.painter->AssumeCursorHidden();
  OnResize();
}

TerminalAdapter::~TerminalAdapter() {
  Restore();
}

void TerminalAdapter::Restore() {
  State& s = *state_;
  if (s.term == nullptr) return;
  SetTerminalTaken(false);
  gLiveAdapter = nullptr;
  HandOver();
  endwin();
  delscreen(s.term);
  s.term = nullptr;
  RestoreTerminalModes();
  s.signals.Remove();
}

void TerminalAdapter::HandOver() {
  WriteAll(state_->painter->Release());
}

int TerminalAdapter::VideoMode() const {
  return state_->depth == ColorDepth::kMonochrome ? 7 : 3;
}

void TerminalAdapter::Present(const Screen& screen) {
  State& s = *state_;
  if (s.term == nullptr) return;
  s.last = screen;
  s.haveLast = true;
  if (!s.tooSmall) Draw();
}

void TerminalAdapter::Draw() {
  WriteAll(state_->painter->Paint(state_->last));
}

void TerminalAdapter::OnResize() {
  State& s = *state_;
  Painter& painter = *s.painter;
  s.tooSmall = LINES < Screen::kRows || COLS < Screen::kCols;
  painter.SetTerminalSize(LINES, COLS);
  painter.ForgetCells();
  // Curses clears the screen; it takes the terminal with the attributes reset.
  HandOver();
  clear();
  refresh();
  painter.Release();
  if (!s.tooSmall) {
    if (s.haveLast) Draw();
    return;
  }
  const std::string message = "Terminal too small: " + std::to_string(COLS) + " x " +
                              std::to_string(LINES) + ", VAPRIX needs at least 80 x 25";
  mvaddnstr(0, 0, message.c_str(), COLS);
  refresh();
  HandOver();
  WriteAll(painter.HideCursor());
}

bool TerminalAdapter::ReadKey(std::string& key, bool wait) {
  State& s = *state_;
  if (s.term == nullptr) throw TerminalClosed{kTerminalGoneStatus};
  for (;;) {
    if (TakeResumed()) {
      // Back from a stop: the terminal shows whatever the shell left; paint it all.
      s.reader.ForgetInterruptions();
      s.painter->AssumeCursorHidden();
      OnResize();
    }
    if (s.reader.TakePending(key)) return true;
    // A resize signalled while the program was busy is not noticed by a read that starts
    // afterwards, so the size is compared before every read.
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 &&
        (size.ws_row != LINES || size.ws_col != COLS)) {
      resizeterm(size.ws_row, size.ws_col);
      OnResize();
    }
    switch (s.reader.Read(key)) {
      case InputReader::Result::kKey:
        return true;
      case InputReader::Result::kResize:
        OnResize();
        continue;
      case InputReader::Result::kNothing:
        break;
    }
    if (!wait) return false;
    s.reader.Wait(s.signals.WaitMask());
  }
}

}  // namespace vaprix
