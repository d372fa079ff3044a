// The terminal's input as key texts: curses decodes the keypad's sequences, the key table turns
// them into PC keys, and Alt+F1 to Alt+F10 sent as an Esc prefix become their Alt keys.
#pragma once

#include <csignal>
#include <deque>
#include <string>

namespace vaprix {

class InputReader {
 public:
  enum class Result { kKey, kNothing, kResize };

  // A key read ahead earlier, if there is one.
  bool TakePending(std::string& key);
  // The next key that curses holds or the terminal has sent, without waiting. Throws
  // TerminalClosed when the input is gone.
  Result Read(std::string& key);
  // Blocks until input arrives or one of the signals that `mask` lets in. Throws TerminalClosed
  // when the input is gone or keeps failing.
  void Wait(const sigset_t& mask);
  // Reads cut short before now say nothing about the input (after a stop and resume).
  void ForgetInterruptions() { interrupted_ = 0; }

 private:
  std::deque<std::string> pending_;  // keys read ahead while looking for an Esc prefix
  bool resizePending_ = false;       // a resize came right after an Esc
  int interrupted_ = 0;              // reads in a row that a signal cut short
};

}  // namespace vaprix
