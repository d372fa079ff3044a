// The ncursesw terminal adapter: drawing the Screen, key decoding, resizes, and giving the
// terminal back on every way out of the program.
#include "windows/terminal_adapter.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <string_view>

#include "windows/cp437.h"
#include "windows/keys.h"
#include "windows/terminal_colors.h"
#include "windows/terminal_keys.h"

#if defined(__SANITIZE_ADDRESS__)
// ncursesw keeps the search tree of its colour pairs until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libncursesw.so\nleak:tsearch\n";
}
#endif

namespace vaprix {

namespace {

constexpr int kEscDelayMs = 25;  // Esc is the program's main key: answer it at once
constexpr int kMaxBeepsPerPresent = 4;
constexpr int kMaxInterruptedReads = 100;  // a read that keeps failing means the input is gone

// What a signal handler needs to give the terminal back. Only async-signal-safe calls touch
// these: the restore sequence is prepared at set-up and written with write(2).
struct SignalRestore {
  std::array<char, 256> bytes{};
  size_t length = 0;
  termios inputModes{}, outputModes{};
  bool haveInput = false, haveOutput = false;
};
SignalRestore gRestore;
volatile sig_atomic_t gTerminalTaken = 0;
TerminalAdapter* gLiveAdapter = nullptr;

void RestoreFromSignal() {
  if (!gTerminalTaken) return;
  gTerminalTaken = 0;
  ssize_t ignored = write(STDOUT_FILENO, gRestore.bytes.data(), gRestore.length);
  (void)ignored;
  if (gRestore.haveOutput) tcsetattr(STDOUT_FILENO, TCSANOW, &gRestore.outputModes);
  if (gRestore.haveInput) tcsetattr(STDIN_FILENO, TCSANOW, &gRestore.inputModes);
}

// Ctrl+C, SIGTERM and SIGHUP end the program at once, with the usual 128 + signal status.
void OnEndSignal(int signo) {
  RestoreFromSignal();
  _exit(128 + signo);
}

// A crash: give the terminal back, then let the signal take its default action (core dump).
void OnCrashSignal(int signo) {
  RestoreFromSignal();
  signal(signo, SIG_DFL);
  raise(signo);
}

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGQUIT};

void RestoreAtExit() {
  if (gLiveAdapter) gLiveAdapter->Restore();
}

// Appends a terminfo string without its padding ("$<5>"), which only a real tty driver needs.
void AppendCapability(std::string& out, const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
  for (std::string_view s = value; !s.empty();) {
    if (s.starts_with("$<")) {
      size_t end = s.find('>');
      if (end != std::string_view::npos) {
        s.remove_prefix(end + 1);
        continue;
      }
    }
    out.push_back(s.front());
    s.remove_prefix(1);
  }
}

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

bool InputGone() {
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  if (poll(&fd, 1, 0) < 0) return errno != EINTR;
  return (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

struct TerminalAdapter::State {
  SCREEN* term = nullptr;
  ColorDepth depth = ColorDepth::kMonochrome;
  // Per code and per attribute byte, computed once.
  std::array<wchar_t, 256> glyphs{};
  std::array<attr_t, 256> attrs{};
  std::array<short, 256> pairs{};
  std::array<bool, 256> hidden{};
  // The screen the program last presented, and what the terminal shows of it.
  Screen last;
  bool haveLast = false;
  std::array<Cell, Screen::kRows * Screen::kCols> drawn{};
  bool drawnValid = false;
  bool tooSmall = false;
  int cursorShown = -1;
  uint32_t beeps = 0;
  // Keys read ahead while looking for an Esc prefix.
  std::deque<std::string> pending;
  struct sigaction oldActions[NSIG] = {};
};

TerminalAdapter::TerminalAdapter() : state_(std::make_unique<State>()) {
  State& s = *state_;
  gRestore.haveInput = tcgetattr(STDIN_FILENO, &gRestore.inputModes) == 0;
  gRestore.haveOutput = tcgetattr(STDOUT_FILENO, &gRestore.outputModes) == 0;

  s.term = newterm(nullptr, stdout, stdin);
  if (s.term == nullptr) {
    const char* type = std::getenv("TERM");
    throw TerminalUnavailable(std::string("cannot use terminal type '") + (type ? type : "") + "'");
  }

  const char* cursorAddress = tigetstr("cup");
  if (cursorAddress == nullptr || cursorAddress == reinterpret_cast<const char*>(-1)) {
    endwin();
    delscreen(s.term);
    s.term = nullptr;
    if (gRestore.haveOutput) tcsetattr(STDOUT_FILENO, TCSADRAIN, &gRestore.outputModes);
    const char* type = std::getenv("TERM");
    throw TerminalUnavailable(std::string("terminal type '") + (type ? type : "") +
                              "' cannot place the cursor");
  }

  std::string restore;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) AppendCapability(restore, name);
  gRestore.length = std::min(restore.size(), gRestore.bytes.size());
  std::memcpy(gRestore.bytes.data(), restore.data(), gRestore.length);

  // Signals ignored by whoever started us (nohup) stay ignored.
  struct sigaction action = {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnEndSignal;
  for (int signo : kEndSignals) {
    sigaction(signo, nullptr, &s.oldActions[signo]);
    if (s.oldActions[signo].sa_handler != SIG_IGN) sigaction(signo, &action, nullptr);
  }
  action.sa_handler = OnCrashSignal;
  action.sa_flags = SA_RESETHAND;
  for (int signo : kCrashSignals) sigaction(signo, &action, &s.oldActions[signo]);
  gLiveAdapter = this;
  gTerminalTaken = 1;
  static bool atExitRegistered = false;
  if (!atExitRegistered) atExitRegistered = std::atexit(RestoreAtExit) == 0;

  cbreak();  // not raw: Ctrl+C stays the terminal's interrupt
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  meta(stdscr, TRUE);
  set_escdelay(kEscDelayMs);
  typeahead(-1);  // finish every screen update even while keys are waiting
  curs_set(0);
  s.cursorShown = 0;

  if (has_colors() && start_color() == OK) {
    if (COLORS >= 16 && COLOR_PAIRS >= PairsNeeded(ColorDepth::kSixteen)) {
      s.depth = ColorDepth::kSixteen;
    } else if (COLORS >= 8 && COLOR_PAIRS >= PairsNeeded(ColorDepth::kEight)) {
      s.depth = ColorDepth::kEight;
    }
  }
  if (s.depth != ColorDepth::kMonochrome) {
    // Pair 0 cannot be defined; it is told to be light grey on black, and the pair numbers
    // put that combination there.
    assume_default_colors(PaletteIndex(7), PaletteIndex(0));
    for (int fg = 0; fg < 16; ++fg) {
      for (int bg = 0; bg < 8; ++bg) {
        CellStyle style = StyleFor(static_cast<uint8_t>(fg + 16 * bg), s.depth);
        int pair = PairNumber(style, s.depth);
        if (pair != 0) {
          init_pair(static_cast<short>(pair), static_cast<short>(style.fg),
                    static_cast<short>(style.bg));
        }
      }
    }
  }
  const bool utf8 = LocaleIsUtf8();
  for (int code = 0; code < 256; ++code) {
    s.glyphs[code] = utf8 ? static_cast<wchar_t>(Cp437ToUnicode(static_cast<uint8_t>(code)))
                          : static_cast<wchar_t>(Cp437ToAscii(static_cast<uint8_t>(code)));
    CellStyle style = StyleFor(static_cast<uint8_t>(code), s.depth);
    attr_t a = A_NORMAL;
    if (style.bold) a |= A_BOLD;
    if (style.blink) a |= A_BLINK;
    if (style.reverse) a |= A_REVERSE;
    if (style.dim) a |= A_DIM;
    s.attrs[code] = a;
    s.pairs[code] =
        s.depth == ColorDepth::kMonochrome ? 0 : static_cast<short>(PairNumber(style, s.depth));
    s.hidden[code] = style.hidden;
  }
  OnResize();
}

TerminalAdapter::~TerminalAdapter() {
  Restore();
}

void TerminalAdapter::Restore() {
  State& s = *state_;
  if (s.term == nullptr) return;
  gTerminalTaken = 0;
  gLiveAdapter = nullptr;
  endwin();
  delscreen(s.term);
  s.term = nullptr;
  if (gRestore.haveOutput) tcsetattr(STDOUT_FILENO, TCSADRAIN, &gRestore.outputModes);
  if (gRestore.haveInput) tcsetattr(STDIN_FILENO, TCSADRAIN, &gRestore.inputModes);
  for (int signo : kEndSignals) sigaction(signo, &s.oldActions[signo], nullptr);
  for (int signo : kCrashSignals) sigaction(signo, &s.oldActions[signo], nullptr);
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
  State& s = *state_;
  const Screen& screen = s.last;
  for (int row = 0; row < Screen::kRows; ++row) {
    for (int col = 0; col < Screen::kCols; ++col) {
      const size_t index = static_cast<size_t>(row * Screen::kCols + col);
      const Cell cell = screen.cells[index];
      if (s.drawnValid && s.drawn[index] == cell) continue;
      const wchar_t text[2] = {s.hidden[cell.attr] ? L' ' : s.glyphs[cell.ch], L'\0'};
      cchar_t shown;
      setcchar(&shown, text, s.attrs[cell.attr], s.pairs[cell.attr], nullptr);
      // The bottom-right cell of an exactly 80 x 25 terminal reports an error for the cursor
      // that cannot move on; the cell itself is stored.
      mvadd_wch(row, col, &shown);
      s.drawn[index] = cell;
    }
  }
  s.drawnValid = true;

  if (screen.beeps < s.beeps) s.beeps = screen.beeps;  // the program restarted
  for (uint32_t n = 0; s.beeps < screen.beeps; ++s.beeps, ++n) {
    if (n < kMaxBeepsPerPresent) beep();
  }

  const int cursor = screen.cursorVisible ? 1 : 0;
  if (cursor != s.cursorShown) {
    curs_set(cursor);
    s.cursorShown = cursor;
  }
  move(std::clamp(screen.cursorRow, 1, Screen::kRows) - 1,
       std::clamp(screen.cursorCol, 1, Screen::kCols) - 1);
  refresh();
}

void TerminalAdapter::OnResize() {
  State& s = *state_;
  s.tooSmall = LINES < Screen::kRows || COLS < Screen::kCols;
  s.drawnValid = false;
  clear();
  if (!s.tooSmall) {
    if (s.haveLast) {
      Draw();
    } else {
      refresh();
    }
    return;
  }
  const std::string message = "Terminal too small: " + std::to_string(COLS) + " x " +
                              std::to_string(LINES) + ", VAPRIX needs at least 80 x 25";
  mvaddnstr(0, 0, message.c_str(), COLS);
  curs_set(0);
  s.cursorShown = 0;
  refresh();
}

std::optional<std::string> TerminalAdapter::Decode(int kind, unsigned ch) {
  if (kind == KEY_CODE_YES) {
    if (ch == KEY_RESIZE) {
      OnResize();
      return std::nullopt;
    }
    return KeyTextForCursesKey(static_cast<int>(ch));
  }
  return KeyTextForCharacter(static_cast<char32_t>(ch));
}

bool TerminalAdapter::ReadKey(std::string& key, bool wait) {
  State& s = *state_;
  if (s.term == nullptr) throw TerminalClosed{kTerminalGoneStatus};
  int interrupted = 0;
  for (;;) {
    if (!s.pending.empty()) {
      key = std::move(s.pending.front());
      s.pending.pop_front();
      return true;
    }
    // A resize signalled while the program was busy is not noticed by a read that starts
    // afterwards, so the size is compared before every read.
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 &&
        (size.ws_row != LINES || size.ws_col != COLS)) {
      resizeterm(size.ws_row, size.ws_col);
      OnResize();
    }
    wint_t ch = 0;
    timeout(wait ? -1 : 0);
    errno = 0;
    const int kind = get_wch(&ch);
    if (kind == ERR) {
      if (InputGone()) throw TerminalClosed{kTerminalGoneStatus};
      if (!wait) return false;
      if (errno == EINTR && ++interrupted < kMaxInterruptedReads) continue;
      throw TerminalClosed{kTerminalGoneStatus};
    }
    interrupted = 0;
    std::optional<std::string> text = Decode(kind, ch);
    if (!text) continue;
    if (*text == KeyEsc) {
      // Terminals that send Alt as an Esc prefix deliver Alt+F1 as Esc and F1 together.
      timeout(0);
      wint_t next = 0;
      const int nextKind = get_wch(&next);
      if (nextKind != ERR) {
        if (std::optional<std::string> following = Decode(nextKind, next)) {
          if (std::optional<std::string> alt = AltForm(*following)) {
            key = *alt;
            return true;
          }
          s.pending.push_back(*following);
        }
      }
    }
    key = *text;
    return true;
  }
}

}  // namespace vaprix
