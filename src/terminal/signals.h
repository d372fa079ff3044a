// Giving the terminal back when a signal ends, crashes or stops the program, and taking it again
// on resume. Everything a handler needs is prepared beforehand and reached only through
// async-signal-safe calls.
#pragma once

#include <csignal>
#include <string_view>

namespace vaprix {

// Saves the modes of standard input and output before the program changes them.
void SaveTerminalModes();
// Puts the saved modes back, once the output written so far has gone out.
void RestoreTerminalModes();

// The bytes that give the terminal back (restore) and take it again after a stop (resume).
void SetSignalBytes(std::string_view restore, std::string_view resume);
// Whether the program holds the terminal: only then does a handler give it back.
void SetTerminalTaken(bool taken);
// True once after each resume from a stop: the screen must be painted anew.
bool TakeResumed();

class SignalHandlers {
 public:
  // Installs the handlers and holds resizes and Ctrl+Z back outside the key wait, so that one
  // arriving just before the wait still ends it (a signal between the last check and the wait
  // would otherwise leave the screen unpainted until the next key). Signals ignored by whoever
  // started the program (nohup) stay ignored.
  void Install();
  // The handlers and the signal mask as they were before Install.
  void Remove();
  // The signal mask to wait for input with: resizes and Ctrl+Z let in.
  const sigset_t& WaitMask() const { return waitMask_; }

 private:
  struct sigaction old_[NSIG] = {};
  sigset_t oldMask_{};
  sigset_t waitMask_{};
  bool installed_ = false;
};

}  // namespace vaprix
