// The signal handlers and the restore they write with write(2) and tcsetattr.
#include "terminal/signals.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace vaprix {

namespace {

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
volatile sig_atomic_t gResumed = 0;

void WriteRaw(const char* bytes, size_t length) {
  ssize_t ignored = write(STDOUT_FILENO, bytes, length);
  (void)ignored;
}

void RestoreFromSignal() {
  if (!gTerminalTaken) return;
  gTerminalTaken = 0;
  WriteRaw(gRestore.bytes.data(), gRestore.length);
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
// modes the program had. The screen is repainted by the next read (TakeResumed), outside the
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
    WriteRaw(gResumeBytes.data(), gResumeLength);
    gTerminalTaken = 1;
    gResumed = 1;
  }
  errno = savedErrno;
}

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGQUIT};

template <size_t N>
void Keep(std::array<char, N>& store, size_t& length, std::string_view bytes) {
  length = std::min(bytes.size(), store.size());
  std::memcpy(store.data(), bytes.data(), length);
}

}  // namespace

void SaveTerminalModes() {
  gRestore.haveInput = tcgetattr(STDIN_FILENO, &gRestore.inputModes) == 0;
  gRestore.haveOutput = tcgetattr(STDOUT_FILENO, &gRestore.outputModes) == 0;
}

void RestoreTerminalModes() {
  if (gRestore.haveOutput) tcsetattr(STDOUT_FILENO, TCSADRAIN, &gRestore.outputModes);
  if (gRestore.haveInput) tcsetattr(STDIN_FILENO, TCSADRAIN, &gRestore.inputModes);
}

void SetSignalBytes(std::string_view restore, std::string_view resume) {
  Keep(gRestore.bytes, gRestore.length, restore);
  Keep(gResumeBytes, gResumeLength, resume);
}

void SetTerminalTaken(bool taken) {
  gTerminalTaken = taken ? 1 : 0;
}

bool TakeResumed() {
  if (!gResumed) return false;
  gResumed = 0;
  return true;
}

void SignalHandlers::Install() {
  struct sigaction action = {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnEndSignal;
  for (int signo : kEndSignals) {
    sigaction(signo, nullptr, &old_[signo]);
    if (old_[signo].sa_handler != SIG_IGN) sigaction(signo, &action, nullptr);
  }
  action.sa_handler = OnSuspendSignal;
  action.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, nullptr, &old_[SIGTSTP]);
  if (old_[SIGTSTP].sa_handler != SIG_IGN) sigaction(SIGTSTP, &action, nullptr);
  action.sa_handler = OnCrashSignal;
  action.sa_flags = SA_RESETHAND;
  for (int signo : kCrashSignals) sigaction(signo, &action, &old_[signo]);
  sigset_t deferred;
  sigemptyset(&deferred);
  sigaddset(&deferred, SIGWINCH);
  sigaddset(&deferred, SIGTSTP);
  sigprocmask(SIG_BLOCK, &deferred, &oldMask_);
  waitMask_ = oldMask_;
  sigdelset(&waitMask_, SIGWINCH);
  sigdelset(&waitMask_, SIGTSTP);
  installed_ = true;
}

void SignalHandlers::Remove() {
  if (!installed_) return;
  installed_ = false;
  for (int signo : kEndSignals) sigaction(signo, &old_[signo], nullptr);
  for (int signo : kCrashSignals) sigaction(signo, &old_[signo], nullptr);
  sigaction(SIGTSTP, &old_[SIGTSTP], nullptr);
  sigprocmask(SIG_SETMASK, &oldMask_, nullptr);
}

}  // namespace vaprix
