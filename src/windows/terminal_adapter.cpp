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
constexpr int kShortestErase = 12;         // blanks worth an erase and the cursor move after it
constexpr int kMaxInterruptedReads = 100;  // input that keeps failing means the input is gone

// What a signal handler needs to give the terminal back. Only async-signal-safe calls touch
// these: the restore sequence is prepared at set-up and written with write(2).
struct SignalRestore {
  std::array<char, 256> bytes{};
  size_t length = 0;
  termios inputModes{}, outputModes{};
  bool haveInput = false, haveOutput = false;
};
SignalRestore gRestore;
// What takes the terminal again after a stop (Ctrl+Z): alternate screen, keypad, hidden cursor.
std::array<char, 128> gResumeBytes{};
size_t gResumeLength = 0;
volatile sig_atomic_t gTerminalTaken = 0;
volatile sig_atomic_t gResumed = 0;  // the screen must be painted anew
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

// Ctrl+Z: give the terminal back as for an end, stop, and on SIGCONT take it again in the
// modes the program had. The screen is repainted by the next read (gResumed), outside the
// handler.
void OnSuspendSignal(int) {
  const int savedErrno = errno;
  if (gTerminalTaken) {
    termios program{};
    const bool haveProgram = tcgetattr(STDIN_FILENO, &program) == 0;
    RestoreFromSignal();
    struct sigaction stop = {}, own = {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &own);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    raise(SIGTSTP);                          // stops here until SIGCONT
    sigprocmask(SIG_BLOCK, &tstp, nullptr);  // blocked again until the handler returns
    sigaction(SIGTSTP, &own, nullptr);
    if (haveProgram) tcsetattr(STDIN_FILENO, TCSADRAIN, &program);
    ssize_t ignored = write(STDOUT_FILENO, gResumeBytes.data(), gResumeLength);
    (void)ignored;
    gTerminalTaken = 1;
    gResumed = 1;
  }
  errno = savedErrno;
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

// The terminfo strings of drawing, without padding. SGR pieces that are plain ESC [ ... m are
// merged into one sequence.
struct TerminalStrings {
  std::string reset, bold, blink, reverse, dim;
  std::array<std::string, 16> fg, bg;
  std::string showCursor, hideCursor, bell, clear;
  bool eraseBlanks = false;  // ECH exists and erases with the background colour (bce)
  bool ansiSgr = false;      // every piece above is ESC [ params m
};

std::string Capability(const char* name) {
  std::string value;
  AppendCapability(value, name);
  return value;
}

template <typename... Numbers>
std::string Parameterised(const char* name, Numbers... numbers) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  const char* result = tiparm(value, numbers...);
  if (result == nullptr) return {};
  std::string out;
  for (std::string_view s = result; !s.empty();) {
    if (s.starts_with("$<") && s.find('>') != std::string_view::npos) {
      s.remove_prefix(s.find('>') + 1);
      continue;
    }
    out.push_back(s.front());
    s.remove_prefix(1);
  }
  return out;
}

// The parameters of ESC [ params m, or nullopt for anything else.
std::optional<std::string_view> SgrParameters(std::string_view sequence) {
  if (sequence.size() < 3 || !sequence.starts_with("\x1b[") || !sequence.ends_with('m')) {
    return std::nullopt;
  }
  std::string_view params = sequence.substr(2, sequence.size() - 3);
  if (params.find_first_not_of("0123456789;") != std::string_view::npos) return std::nullopt;
  return params;
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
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
  std::array<bool, 256> hidden{};
  std::array<CellStyle, 256> styles{};
  // Per attribute byte, the first attribute byte that looks the same on this terminal.
  std::array<uint8_t, 256> lookalike{};
  // Terminal strings of our own output, prepared at set-up.
  TerminalStrings strings;
  bool utf8 = false;
  bool skipLastCell = false;  // writing the bottom-right cell would scroll the terminal
  // What the terminal shows now: its pen and cursor, as left by our last output.
  bool penKnown = false;
  CellStyle pen;
  int cursorRow = -1, cursorCol = -1;  // 0-based; -1 unknown
  std::string out;
  // The screen the program last presented, and what the terminal shows of it.
  Screen last;
  bool haveLast = false;
  // What each cell shows: the glyph and the look of its attribute (two cells that look alike
  // need no output, whatever their codes).
  struct Shown {
    wchar_t glyph = 0;
    uint8_t look = 0;
    bool operator==(const Shown&) const = default;
  };
  std::array<Shown, Screen::kRows * Screen::kCols> drawn{};
  bool drawnValid = false;
  bool tooSmall = false;
  int cursorShown = -1;
  uint32_t beeps = 0;
  int interrupted = 0;  // reads in a row that a signal cut short
  // Keys read ahead while looking for an Esc prefix.
  std::deque<std::string> pending;
  struct sigaction oldActions[NSIG] = {};
  // Resizes and Ctrl+Z are held back except while the program waits for a key, so that one
  // arriving just before the wait still ends it (a signal between the last check and the wait
  // would otherwise leave the screen unpainted until the next key).
  sigset_t oldMask{};
  sigset_t waitMask{};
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
  std::string resume;
  for (const char* name : {"smcup", "smkx", "civis"}) AppendCapability(resume, name);
  gResumeLength = std::min(resume.size(), gResumeBytes.size());
  std::memcpy(gResumeBytes.data(), resume.data(), gResumeLength);

  // Signals ignored by whoever started us (nohup) stay ignored.
  struct sigaction action = {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnEndSignal;
  for (int signo : kEndSignals) {
    sigaction(signo, nullptr, &s.oldActions[signo]);
    if (s.oldActions[signo].sa_handler != SIG_IGN) sigaction(signo, &action, nullptr);
  }
  action.sa_handler = OnSuspendSignal;
  action.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, nullptr, &s.oldActions[SIGTSTP]);
  if (s.oldActions[SIGTSTP].sa_handler != SIG_IGN) sigaction(SIGTSTP, &action, nullptr);
  action.sa_handler = OnCrashSignal;
  action.sa_flags = SA_RESETHAND;
  for (int signo : kCrashSignals) sigaction(signo, &action, &s.oldActions[signo]);
  sigset_t deferred;
  sigemptyset(&deferred);
  sigaddset(&deferred, SIGWINCH);
  sigaddset(&deferred, SIGTSTP);
  sigprocmask(SIG_BLOCK, &deferred, &s.oldMask);
  s.waitMask = s.oldMask;
  sigdelset(&s.waitMask, SIGWINCH);
  sigdelset(&s.waitMask, SIGTSTP);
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
  s.utf8 = LocaleIsUtf8();
  for (int code = 0; code < 256; ++code) {
    s.glyphs[code] = s.utf8 ? static_cast<wchar_t>(Cp437ToUnicode(static_cast<uint8_t>(code)))
                            : static_cast<wchar_t>(Cp437ToAscii(static_cast<uint8_t>(code)));
    s.styles[code] = StyleFor(static_cast<uint8_t>(code), s.depth);
    s.hidden[code] = s.styles[code].hidden;
    s.lookalike[code] = static_cast<uint8_t>(code);
    for (int other = 0; other < code; ++other) {
      if (s.styles[other] == s.styles[code]) {
        s.lookalike[code] = static_cast<uint8_t>(other);
        break;
      }
    }
  }
  // The screen is drawn with these strings directly rather than through curses' refresh: it
  // writes only the changed cells, keeps the colours set across updates, merges attribute and
  // colour changes into one sequence and moves the cursor only when it is shown.
  TerminalStrings& t = s.strings;
  t.reset = Capability("sgr0");
  t.bold = Capability("bold");
  t.blink = Capability("blink");
  t.reverse = Capability("rev");
  t.dim = Capability("dim");
  if (s.depth != ColorDepth::kMonochrome) {
    for (int n = 0; n < 16 && n < COLORS; ++n) {
      t.fg[n] = Parameterised("setaf", n);
      t.bg[n] = Parameterised("setab", n);
    }
  }
  t.showCursor = Capability("cnorm");
  t.hideCursor = Capability("civis");
  t.bell = Capability("bel");
  t.eraseBlanks = !Parameterised("ech", 1).empty() && tigetflag("bce") > 0;
  t.ansiSgr = t.reset.ends_with("\x1b[m") || t.reset.ends_with("\x1b[0m");
  for (const std::string* piece : {&t.bold, &t.blink, &t.reverse, &t.dim}) {
    if (!piece->empty() && !SgrParameters(*piece)) t.ansiSgr = false;
  }
  for (int n = 0; n < 16; ++n) {
    if (!t.fg[n].empty() && !SgrParameters(t.fg[n])) t.ansiSgr = false;
    if (!t.bg[n].empty() && !SgrParameters(t.bg[n])) t.ansiSgr = false;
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
  HandOver();
  endwin();
  delscreen(s.term);
  s.term = nullptr;
  if (gRestore.haveOutput) tcsetattr(STDOUT_FILENO, TCSADRAIN, &gRestore.outputModes);
  if (gRestore.haveInput) tcsetattr(STDIN_FILENO, TCSADRAIN, &gRestore.inputModes);
  for (int signo : kEndSignals) sigaction(signo, &s.oldActions[signo], nullptr);
  for (int signo : kCrashSignals) sigaction(signo, &s.oldActions[signo], nullptr);
  sigaction(SIGTSTP, &s.oldActions[SIGTSTP], nullptr);
  sigprocmask(SIG_SETMASK, &s.oldMask, nullptr);
}

void TerminalAdapter::HandOver() {
  State& s = *state_;
  WriteAll(s.strings.reset);
  s.penKnown = false;
  s.cursorRow = s.cursorCol = -1;
}

void TerminalAdapter::MoveTo(int row, int col) {
  State& s = *state_;
  if (s.cursorRow == row && s.cursorCol == col) return;
  std::string cup = Parameterised("cup", row, col);
  if (s.cursorRow == row) {
    std::string hpa = Parameterised("hpa", col);
    if (!hpa.empty() && hpa.size() < cup.size()) cup = hpa;
  }
  s.out += cup;
  s.cursorRow = row;
  s.cursorCol = col;
}

void TerminalAdapter::SetPen(const CellStyle& want) {
  State& s = *state_;
  const TerminalStrings& t = s.strings;
  if (s.penKnown && s.pen.fg == want.fg && s.pen.bg == want.bg && s.pen.bold == want.bold &&
      s.pen.blink == want.blink && s.pen.reverse == want.reverse && s.pen.dim == want.dim) {
    return;
  }
  const CellStyle& pen = s.pen;
  const bool reset = !s.penKnown || (pen.bold && !want.bold) || (pen.blink && !want.blink) ||
                     (pen.reverse && !want.reverse) || (pen.dim && !want.dim);
  std::array<const std::string*, 7> pieces{};
  size_t count = 0;
  if (want.bold && (reset || !pen.bold)) pieces[count++] = &t.bold;
  if (want.blink && (reset || !pen.blink)) pieces[count++] = &t.blink;
  if (want.reverse && (reset || !pen.reverse)) pieces[count++] = &t.reverse;
  if (want.dim && (reset || !pen.dim)) pieces[count++] = &t.dim;
  if (want.fg >= 0 && (reset || pen.fg != want.fg)) pieces[count++] = &t.fg[want.fg & 15];
  if (want.bg >= 0 && (reset || pen.bg != want.bg)) pieces[count++] = &t.bg[want.bg & 15];
  if (!t.ansiSgr || !s.penKnown) {
    // Unknown pen: the terminal's full reset first (it may also reset the character set).
    if (reset) s.out += t.reset;
    for (size_t i = 0; i < count; ++i) s.out += *pieces[i];
  } else {
    s.out += "\x1b[";
    bool first = true;
    if (reset) {
      s.out += '0';
      first = false;
    }
    for (size_t i = 0; i < count; ++i) {
      if (pieces[i]->empty()) continue;
      if (!first) s.out += ';';
      s.out += *SgrParameters(*pieces[i]);
      first = false;
    }
    s.out += 'm';
  }
  s.pen = want;
  s.penKnown = true;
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
  s.out.clear();
  if (!screen.cursorVisible && s.cursorShown != 0) {
    s.out += s.strings.hideCursor;  // before drawing, so that it does not run along
    s.cursorShown = 0;
  }
  for (int row = 0; row < Screen::kRows; ++row) {
    for (int col = 0; col < Screen::kCols; ++col) {
      const size_t index = static_cast<size_t>(row * Screen::kCols + col);
      const Cell cell = screen.cells[index];
      const wchar_t glyph = s.hidden[cell.attr] ? L' ' : s.glyphs[cell.ch];
      const State::Shown shown{glyph, s.lookalike[cell.attr]};
      if (s.drawnValid && s.drawn[index] == shown) continue;
      s.drawn[index] = shown;
      if (s.skipLastCell && row == Screen::kRows - 1 && col == Screen::kCols - 1) continue;
      MoveTo(row, col);
      SetPen(s.styles[cell.attr]);
      if (glyph == L' ' && s.strings.eraseBlanks) {
        // A long run of changed blanks in plain colours is erased with the background colour.
        const CellStyle& style = s.styles[cell.attr];
        int end = col + 1;
        if (!style.bold && !style.blink && !style.reverse && !style.dim) {
          for (; end < Screen::kCols; ++end) {
            const size_t next = static_cast<size_t>(row * Screen::kCols + end);
            const Cell other = screen.cells[next];
            const State::Shown look{s.hidden[other.attr] ? L' ' : s.glyphs[other.ch],
                                    s.lookalike[other.attr]};
            if (!(look == shown) || (s.drawnValid && s.drawn[next] == look)) break;
          }
        }
        if (end - col >= kShortestErase) {
          s.out += Parameterised("ech", end - col);
          for (int c = col + 1; c < end; ++c) {
            s.drawn[static_cast<size_t>(row * Screen::kCols + c)] = shown;
          }
          col = end - 1;
          continue;  // the cursor stays where the run began
        }
      }
      if (s.utf8) {
        AppendUtf8(s.out, static_cast<char32_t>(glyph));
      } else {
        s.out.push_back(static_cast<char>(glyph));
      }
      // After the last column the terminal's cursor waits to wrap: its place is unknown.
      s.cursorCol = col + 1 < COLS ? col + 1 : -1;
      if (s.cursorCol < 0) s.cursorRow = -1;
    }
  }
  s.drawnValid = true;

  if (screen.beeps < s.beeps) s.beeps = screen.beeps;  // the program restarted
  for (uint32_t n = 0; s.beeps < screen.beeps; ++s.beeps, ++n) {
    if (n < kMaxBeepsPerPresent) s.out += s.strings.bell;
  }

  if (screen.cursorVisible) {
    MoveTo(std::clamp(screen.cursorRow, 1, Screen::kRows) - 1,
           std::clamp(screen.cursorCol, 1, Screen::kCols) - 1);
    if (s.cursorShown != 1) {
      s.out += s.strings.showCursor;
      s.cursorShown = 1;
    }
  }
  WriteAll(s.out);
}

void TerminalAdapter::OnResize() {
  State& s = *state_;
  s.tooSmall = LINES < Screen::kRows || COLS < Screen::kCols;
  s.skipLastCell = LINES == Screen::kRows && COLS == Screen::kCols && tigetflag("am") > 0 &&
                   tigetflag("xenl") <= 0;
  s.drawnValid = false;
  // Curses clears the screen; it takes the terminal with the attributes reset.
  HandOver();
  clear();
  refresh();
  s.penKnown = false;
  s.cursorRow = s.cursorCol = -1;
  if (!s.tooSmall) {
    if (s.haveLast) Draw();
    return;
  }
  const std::string message = "Terminal too small: " + std::to_string(COLS) + " x " +
                              std::to_string(LINES) + ", VAPRIX needs at least 80 x 25";
  mvaddnstr(0, 0, message.c_str(), COLS);
  refresh();
  HandOver();
  if (s.cursorShown != 0) WriteAll(s.strings.hideCursor);
  s.cursorShown = 0;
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
  for (;;) {
    if (gResumed) {
      // Back from a stop: the terminal shows whatever the shell left; paint it all.
      gResumed = 0;
      s.interrupted = 0;
      s.cursorShown = 0;
      OnResize();
    }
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
    timeout(0);  // what curses holds or the terminal has sent; the wait is the poll below
    const int kind = get_wch(&ch);
    if (kind == ERR) {
      if (InputGone()) throw TerminalClosed{kTerminalGoneStatus};
      if (!wait) return false;
      // Waiting in ppoll rather than in curses' read: the held-back resize and Ctrl+Z are let
      // in only here and always end the wait, so a resume or a resize is painted at once, and
      // an interrupted read never reaches curses (which would keep it as an error key).
      pollfd fd{STDIN_FILENO, POLLIN, 0};
      const int ready = ppoll(&fd, 1, nullptr, &s.waitMask);
      if (ready < 0 && errno != EINTR) throw TerminalClosed{kTerminalGoneStatus};
      if (ready > 0 && (fd.revents & POLLIN) == 0) throw TerminalClosed{kTerminalGoneStatus};
      // Input that curses keeps refusing means the terminal is gone.
      if (ready > 0 && ++s.interrupted >= kMaxInterruptedReads) {
        throw TerminalClosed{kTerminalGoneStatus};
      }
      continue;
    }
    s.interrupted = 0;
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
