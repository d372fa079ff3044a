// The pseudo-terminal driver: openpty and fork, a libvterm screen fed with the program's output.
#include "pty_driver.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "windows/utf8.h"

namespace vaprix::e2e {

namespace {

using Clock = std::chrono::steady_clock;

int MsLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

// In the session leader: forks the program's process into a foreground group of its own, tells
// the test its pid, waits for it the way a shell waits for a job (stops included) and ends
// with its status. Returns in the program's process.
void RunAsJob(int jobPipe[2]) {
  int go[2];
  if (pipe(go) != 0) _exit(127);
  const pid_t job = fork();
  if (job < 0) _exit(127);
  if (job == 0) {
    close(jobPipe[0]);
    close(jobPipe[1]);
    close(go[1]);
    setpgid(0, 0);
    char byte;
    if (read(go[0], &byte, 1) != 1) _exit(127);  // in the foreground now
    close(go[0]);
    return;
  }
  setpgid(job, job);
  signal(SIGTTOU, SIG_IGN);
  tcsetpgrp(STDIN_FILENO, job);
  ssize_t ignored = write(jobPipe[1], &job, sizeof job);
  ignored = write(go[1], "g", 1);
  (void)ignored;
  close(jobPipe[1]);
  close(go[1]);
  for (;;) {
    int status = 0;
    if (waitpid(job, &status, WUNTRACED) != job) {
      if (errno == EINTR) continue;
      _exit(127);
    }
    if (WIFSTOPPED(status)) continue;  // Stopped; the test resumes it with SIGCONT
    if (WIFEXITED(status)) _exit(WEXITSTATUS(status));
    signal(WTERMSIG(status), SIG_DFL);
    raise(WTERMSIG(status));
    _exit(128 + WTERMSIG(status));
  }
}

}  // namespace

PtySession::PtySession(const Launch& launch)
    : rows_(launch.rows), cols_(launch.cols), keyboard_(launch.keyboard) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(cols_);
  int slave = -1;
  if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
  }
  tcgetattr(slave, &initialModes_);

  std::vector<std::string> argStore = {launch.program};
  argStore.insert(argStore.end(), launch.args.begin(), launch.args.end());
  std::vector<char*> argv, envp;
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStore = launch.env;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  int jobPipe[2] = {-1, -1};
  if (launch.asJob && pipe(jobPipe) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    close(master_);
    login_tty(slave);
    if (launch.asJob) RunAsJob(jobPipe);
    int devNull = open("/dev/null", O_RDWR);
    if (launch.stdinFromDevNull) dup2(devNull, STDIN_FILENO);
    if (launch.stdoutToDevNull) dup2(devNull, STDOUT_FILENO);
    signal(SIGHUP, launch.ignoreHangUp ? SIG_IGN : SIG_DFL);
    for (int signo : launch.ignoredSignals) signal(signo, SIG_IGN);
    rlimit noCore{0, 0};  // crash tests must not leave core files behind
    setrlimit(RLIMIT_CORE, &noCore);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(slave);
  if (launch.asJob) {
    close(jobPipe[1]);
    if (read(jobPipe[0], &jobPid_, sizeof jobPid_) != sizeof jobPid_) jobPid_ = -1;
    close(jobPipe[0]);
  }
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);

  vt_ = vterm_new(rows_, cols_);
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, &PtySession::OnOutput, this);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_enable_altscreen(screen_, 1);
  static const VTermScreenCallbacks callbacks = {nullptr,
                                                 nullptr,
                                                 &PtySession::OnMoveCursor,
                                                 &PtySession::OnSetTermProp,
                                                 &PtySession::OnBell,
                                                 nullptr,
                                                 nullptr,
                                                 nullptr};
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_reset(screen_, 1);
  lastOutput_ = Clock::now();
}

PtySession::~PtySession() {
  if (!ended_ && pid_ > 0) {
    if (jobPid_ > 0) kill(jobPid_, SIGKILL);
    kill(pid_, SIGKILL);
    Reap(true);
  }
  if (master_ >= 0) close(master_);
  if (vt_) vterm_free(vt_);
}

void PtySession::OnOutput(const char* bytes, size_t length, void* user) {
  auto* self = static_cast<PtySession*>(user);
  if (self->feeding_ && self->keyboard_ == KeyboardProtocol::kSilent) return;  // no replies
  self->Send(std::string_view(bytes, length));
}

namespace {

// A key as the keyboard protocol reports it: CSI code ; modifiers u. libvterm's modifier bits
// are the protocol's (Shift 1, Alt 2, Ctrl 4).
std::string KeyReport(uint32_t code, VTermModifier mod) {
  std::string report = "\x1b[" + std::to_string(code);
  if (mod != VTERM_MOD_NONE) report += ";" + std::to_string(1 + static_cast<int>(mod));
  return report + "u";
}

}  // namespace

void PtySession::WatchKeyboardProtocol() {
  for (;;) {
    const size_t start = output_.find("\x1b[", keyboardScanned_);
    if (start == std::string::npos) {
      keyboardScanned_ = output_.size() > 0 ? output_.size() - 1 : 0;  // a lone ESC may go on
      return;
    }
    size_t end = start + 2;
    while (end < output_.size() && !(output_[end] >= 0x40 && output_[end] <= 0x7E)) ++end;
    if (end >= output_.size()) {
      keyboardScanned_ = start;
      return;
    }
    keyboardScanned_ = end + 1;
    const std::string sequence = output_.substr(start, end - start + 1);
    if (sequence.back() != 'u') continue;
    if (sequence == "\x1b[?u" && keyboard_ == KeyboardProtocol::kSpoken) {
      Send("\x1b[?" + std::to_string(KeyboardFlags()) + "u");
    } else if (sequence.starts_with("\x1b[>")) {
      const std::string flags = sequence.substr(3, sequence.size() - 4);
      keyboardStack_.push_back(flags.empty() ? 0 : std::stoi(flags));
    } else if (sequence.starts_with("\x1b[<") && !keyboardStack_.empty()) {
      keyboardStack_.pop_back();
    }
  }
}

int PtySession::OnSetTermProp(VTermProp prop, VTermValue* value, void* user) {
  auto* self = static_cast<PtySession*>(user);
  if (prop == VTERM_PROP_ALTSCREEN) self->altScreen_ = value->boolean;
  if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible_ = value->boolean;
  return 1;
}

int PtySession::OnMoveCursor(VTermPos pos, VTermPos, int visible, void* user) {
  auto* self = static_cast<PtySession*>(user);
  self->cursorRow_ = pos.row;
  self->cursorCol_ = pos.col;
  self->cursorVisible_ = visible;
  return 1;
}

int PtySession::OnBell(void* user) {
  ++static_cast<PtySession*>(user)->bells_;
  return 1;
}

void PtySession::Send(std::string_view bytes) {
  if (master_ < 0) return;
  while (!bytes.empty()) {
    ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      Pump(10);  // the program is behind on reading; let its output drain
    } else if (n < 0 && errno != EINTR) {
      return;
    }
  }
}

void PtySession::Key(VTermKey key, VTermModifier mod) {
  if ((KeyboardFlags() & 1) != 0 && key == VTERM_KEY_ESCAPE) {
    Send(KeyReport(27, mod));
    return;
  }
  vterm_keyboard_key(vt_, key, mod);
}

void PtySession::Type(char32_t ch, VTermModifier mod) {
  if ((KeyboardFlags() & 1) != 0 && (mod & (VTERM_MOD_CTRL | VTERM_MOD_ALT)) != 0) {
    Send(KeyReport(ch, mod));
    return;
  }
  vterm_keyboard_unichar(vt_, ch, mod);
}

void PtySession::Click(int row, int col, VTermModifier mod) {
  vterm_mouse_move(vt_, row - 1, col - 1, mod);
  vterm_mouse_button(vt_, 1, true, mod);
  vterm_mouse_button(vt_, 1, false, mod);
}

void PtySession::Pump(int timeoutMs) {
  if (master_ < 0) return;
  pollfd fd{master_, POLLIN, 0};
  if (poll(&fd, 1, timeoutMs) <= 0) return;
  char buffer[65536];
  for (;;) {
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) break;  // EAGAIN: all read; EIO: the program's side is closed
    output_.append(buffer, static_cast<size_t>(n));
    if (keyboard_ != KeyboardProtocol::kDeviceAttributesOnly) WatchKeyboardProtocol();
    feeding_ = true;
    vterm_input_write(vt_, buffer, static_cast<size_t>(n));
    feeding_ = false;
    lastOutput_ = Clock::now();
  }
}

bool PtySession::WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (done()) return true;
    if (Clock::now() >= deadline) return false;
    Pump(std::min(10, MsLeft(deadline)));
  }
}

bool PtySession::WaitQuiet(int quietMs, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    auto quietFor = Clock::now() - lastOutput_;
    if (quietFor >= std::chrono::milliseconds(quietMs)) return true;
    if (Clock::now() >= deadline) return false;
    Pump(std::min(5, MsLeft(deadline)));
  }
}

bool PtySession::Reap(bool wait) {
  if (ended_) return true;
  int status = 0;
  pid_t r = waitpid(pid_, &status, wait ? 0 : WNOHANG);
  if (r == pid_) {
    ended_ = true;
    status_ = status;
  }
  return ended_;
}

bool PtySession::WaitExit(int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    Pump(0);
    if (Reap(false)) {
      Pump(0);  // whatever it wrote last
      return true;
    }
    if (Clock::now() >= deadline) return false;
    Pump(std::min(10, MsLeft(deadline)));
  }
}

bool PtySession::Alive() {
  return !Reap(false);
}

void PtySession::Resize(int rows, int cols) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  rows_ = rows;
  cols_ = cols;
  vterm_set_size(vt_, rows, cols);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::CloseTerminal() {
  close(master_);
  master_ = -1;
}

void PtySession::Scribble(std::string_view bytes) {
  vterm_input_write(vt_, bytes.data(), bytes.size());
}

void PtySession::Signal(int signo) {
  kill(Pid(), signo);
}

termios PtySession::Modes() const {
  termios modes{};
  tcgetattr(master_, &modes);
  return modes;
}

int PtySession::PaletteIndexOf(const VTermColor& color, bool foreground) const {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&color) : VTERM_COLOR_IS_DEFAULT_BG(&color)) {
    return -1;
  }
  if (VTERM_COLOR_IS_INDEXED(&color)) return color.indexed.idx;
  VTermState* state = vterm_obtain_state(vt_);
  for (int i = 0; i < 256; ++i) {
    VTermColor entry;
    vterm_state_get_palette_color(state, i, &entry);
    vterm_state_convert_color_to_rgb(state, &entry);
    if (entry.rgb.red == color.rgb.red && entry.rgb.green == color.rgb.green &&
        entry.rgb.blue == color.rgb.blue) {
      return i;
    }
  }
  return -2;
}

CellView PtySession::Cell(int row, int col) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
  CellView view;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
    AppendUtf8(view.text, static_cast<char32_t>(cell.chars[i]));
  }
  if (view.text.empty()) view.text = " ";
  view.fg = PaletteIndexOf(cell.fg, true);
  view.bg = PaletteIndexOf(cell.bg, false);
  view.bold = cell.attrs.bold;
  view.blink = cell.attrs.blink;
  view.reverse = cell.attrs.reverse;
  return view;
}

std::string PtySession::Row(int row, int fromCol, int toCol) const {
  if (toCol == 0) toCol = cols_;
  std::string text;
  for (int col = fromCol; col <= toCol; ++col) text += Cell(row, col).text;
  return text;
}

std::string PtySession::Dump() const {
  std::string text = "screen " + std::to_string(rows_) + " x " + std::to_string(cols_) + ":\n";
  for (int row = 1; row <= rows_; ++row) {
    std::string line = Row(row);
    text += (row < 10 ? " " : "") + std::to_string(row) + "|" + line + "|\n";
  }
  text += "cursor " + std::to_string(CursorRow()) + "," + std::to_string(CursorCol()) +
          (cursorVisible_ ? " visible" : " hidden") + (altScreen_ ? ", alternate screen" : "") +
          "\n";
  return text;
}

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace vaprix::e2e
