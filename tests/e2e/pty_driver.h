// Runs a program in a pseudo-terminal under libvterm, the way a user's terminal would: keys go
// in as the terminal's byte sequences, output is interpreted into cells with their characters
// and colours. Shared by the end-to-end tests and the terminal benchmark.
#pragma once

#include <sys/types.h>
#include <termios.h>
#include <vterm.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vaprix::e2e {

// What the terminal makes of the keyboard-protocol query (CSI ? u, then CSI c).
enum class KeyboardProtocol {
  kDeviceAttributesOnly,  // libvterm as it is: the device attributes, no protocol
  kSpoken,                // answers the query and sends Esc, Ctrl+ and Alt+keys as CSI u
  kSilent,                // answers no query at all
};

struct Launch {
  std::string program;
  std::vector<std::string> args;
  // The whole environment of the program.
  std::vector<std::string> env = {"TERM=xterm-256color", "LANG=C.UTF-8", "PATH=/usr/bin:/bin"};
  int rows = 25;
  int cols = 80;
  bool stdinFromDevNull = false;
  bool stdoutToDevNull = false;
  bool ignoreHangUp = false;        // as under nohup
  std::vector<int> ignoredSignals;  // ignored by whoever started the program
  // Run as a job of a shell: a session leader waits for the program, which has a process
  // group of its own in the foreground, so that Ctrl+Z stops it (an orphaned group would not
  // stop). Pid() and Signal() are the program's; the leader ends with the program's status.
  bool asJob = false;
  KeyboardProtocol keyboard = KeyboardProtocol::kDeviceAttributesOnly;
};

// One cell as the terminal shows it. Colours are palette indices, -1 for the terminal's default.
struct CellView {
  std::string text;  // UTF-8; an empty cell reads as a blank
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

class PtySession {
 public:
  explicit PtySession(const Launch& launch);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  pid_t Pid() const { return jobPid_ > 0 ? jobPid_ : pid_; }

  // Input, as a terminal sends it.
  void Send(std::string_view bytes);
  void Key(VTermKey key, VTermModifier mod = VTERM_MOD_NONE);
  void Function(int n, VTermModifier mod = VTERM_MOD_NONE) {
    Key(static_cast<VTermKey>(VTERM_KEY_FUNCTION(n)), mod);
  }
  void Type(char32_t ch, VTermModifier mod = VTERM_MOD_NONE);
  // A press and release of the left button on a cell (1-based), reported to the program only
  // when it has asked the terminal for mouse reports.
  void Click(int row, int col, VTermModifier mod = VTERM_MOD_NONE);

  // Reads what the program wrote, waiting at most timeoutMs for the first bytes.
  void Pump(int timeoutMs);
  // Pumps until done() holds; false after the timeout.
  bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 3000);
  // Pumps until no output has come for quietMs; false if output never stopped.
  bool WaitQuiet(int quietMs, int timeoutMs = 3000);
  // Pumps until the program has ended; false after the timeout.
  bool WaitExit(int timeoutMs = 3000);
  bool Alive();
  int WaitStatus() const { return status_; }  // as from waitpid, once ended

  // Changes the terminal's size the way a terminal window does (the kernel sends SIGWINCH).
  void Resize(int rows, int cols);
  // Closes the terminal's side: the program's input ends.
  void CloseTerminal();
  // Shows bytes on the terminal as if some other program had written them there.
  void Scribble(std::string_view bytes);
  void Signal(int signo);

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  CellView Cell(int row, int col) const;                           // 1-based
  std::string Row(int row, int fromCol = 1, int toCol = 0) const;  // toCol 0: last column
  // The whole screen as text, then the cursor and modes, for failure messages.
  std::string Dump() const;
  // Every byte the program wrote.
  const std::string& Output() const { return output_; }
  std::chrono::steady_clock::time_point LastOutputTime() const { return lastOutput_; }

  bool AltScreen() const { return altScreen_; }
  bool CursorVisible() const { return cursorVisible_; }
  int CursorRow() const { return cursorRow_ + 1; }
  int CursorCol() const { return cursorCol_ + 1; }
  int Bells() const { return bells_; }
  // The keyboard protocol's flags the program has pushed, 0 when none (or popped again).
  int KeyboardFlags() const { return keyboardStack_.empty() ? 0 : keyboardStack_.back(); }

  // The terminal modes before the program started, and now.
  const termios& InitialModes() const { return initialModes_; }
  termios Modes() const;

 private:
  static int OnSetTermProp(VTermProp prop, VTermValue* value, void* user);
  static int OnMoveCursor(VTermPos pos, VTermPos oldpos, int visible, void* user);
  static int OnBell(void* user);
  static void OnOutput(const char* bytes, size_t length, void* user);
  bool Reap(bool wait);
  // Follows the program's keyboard-protocol queries, pushes and pops in its output.
  void WatchKeyboardProtocol();
  int PaletteIndexOf(const VTermColor& color, bool foreground) const;

  int master_ = -1;
  pid_t pid_ = -1;
  pid_t jobPid_ = -1;
  bool ended_ = false;
  int status_ = 0;
  int rows_, cols_;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  std::string output_;
  std::chrono::steady_clock::time_point lastOutput_;
  bool altScreen_ = false;
  bool cursorVisible_ = true;
  int cursorRow_ = 0, cursorCol_ = 0;
  int bells_ = 0;
  KeyboardProtocol keyboard_;
  std::vector<int> keyboardStack_;
  size_t keyboardScanned_ = 0;  // output before this has been looked at
  bool feeding_ = false;        // libvterm is reading the program's output (its replies)
  termios initialModes_{};
};

// Whether the modes that matter to a shell (echo, canonical input, signals, output processing,
// control characters) are the same.
bool SameModes(const termios& a, const termios& b);

}  // namespace vaprix::e2e
