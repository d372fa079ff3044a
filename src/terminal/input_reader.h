// The terminal's input as events: reads what the terminal has sent, hands it to the key parser
// and keeps the parser's time, the escape delay after an Esc and a longer bound inside a
// sequence. Only end of file, a hang-up or an input error mean the terminal is gone.
#pragma once

#include <csignal>
#include <optional>

#include "terminal/key_parser.h"

namespace vaprix {

// The exit status when the terminal's input ends without a hang-up signal.
inline constexpr int kTerminalGoneStatus = 129;

// The escape delay when ESCDELAY does not say otherwise: Esc is the program's main key.
inline constexpr int kDefaultEscapeDelayMs = 25;
// The escape delay that ESCDELAY sets (milliseconds, as curses reads it), or the default.
int EscapeDelayFromEnvironment(const char* value);

class InputReader {
 public:
  InputReader(int fd, bool utf8, int escapeDelayMs);

  // The next event. Without wait, only what has come already; with wait, blocks until input
  // comes or one of the signals that `mask` lets in arrives (then nothing comes back). Throws
  // TerminalClosed when the input is gone.
  std::optional<InputEvent> Next(bool wait, const sigset_t& mask);
  // Whether anything waits to be read: decoded events, bytes of a sequence, or new input.
  bool InputWaiting();
  int EscapeDelayMs() const { return escapeDelayMs_; }

 private:
  // Reads what the terminal has sent, if anything; false when nothing was there.
  bool ReadAvailable();
  // Waits up to ms for input; false when none came.
  bool AwaitInput(int ms);

  int fd_;
  KeyParser parser_;
  int escapeDelayMs_;
  int sequenceGapMs_;  // the longest pause inside a sequence before it is given up
};

}  // namespace vaprix
