// Reading keys through curses and waiting for input in ppoll.
#include "terminal/input_reader.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "terminal/curses_keys.h"
#include "terminal/terminal_adapter.h"
#include "windows/devices.h"
#include "windows/keys.h"

namespace vaprix {

namespace {

constexpr int kMaxInterruptedReads = 100;  // input that keeps failing means the input is gone

bool InputGone() {
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  if (poll(&fd, 1, 0) < 0) return errno != EINTR;
  return (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

std::optional<std::string> Decode(int kind, unsigned ch) {
  if (kind == KEY_CODE_YES) return KeyTextForCursesKey(static_cast<int>(ch));
  return KeyTextForCharacter(static_cast<char32_t>(ch));
}

}  // namespace

bool InputReader::TakePending(std::string& key) {
  if (pending_.empty()) return false;
  key = std::move(pending_.front());
  pending_.pop_front();
  return true;
}

InputReader::Result InputReader::Read(std::string& key) {
  if (resizePending_) {
    resizePending_ = false;
    return Result::kResize;
  }
  for (;;) {
    wint_t ch = 0;
    timeout(0);  // what curses holds or the terminal has sent; the wait is in Wait
    const int kind = get_wch(&ch);
    if (kind == ERR) {
      if (InputGone()) throw TerminalClosed{kTerminalGoneStatus};
      return Result::kNothing;
    }
    interrupted_ = 0;
    if (kind == KEY_CODE_YES && ch == KEY_RESIZE) return Result::kResize;
    std::optional<std::string> text = Decode(kind, ch);
    if (!text) continue;
    if (*text == KeyEsc) {
      // Terminals that send Alt as an Esc prefix deliver Alt+F1 as Esc and F1 together.
      wint_t next = 0;
      const int nextKind = get_wch(&next);
      if (nextKind == KEY_CODE_YES && next == KEY_RESIZE) {
        resizePending_ = true;
      } else if (nextKind != ERR) {
        if (std::optional<std::string> following = Decode(nextKind, next)) {
          if (std::optional<std::string> alt = AltForm(*following)) {
            key = *alt;
            return Result::kKey;
          }
          pending_.push_back(*following);
        }
      }
    }
    key = *text;
    return Result::kKey;
  }
}

void InputReader::Wait(const sigset_t& mask) {
  // Waiting in ppoll rather than in curses' read: the held-back resize and Ctrl+Z are let in
  // only here and always end the wait, so a resume or a resize is painted at once, and an
  // interrupted read never reaches curses (which would keep it as an error key).
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  const int ready = ppoll(&fd, 1, nullptr, &mask);
  if (ready < 0 && errno != EINTR) throw TerminalClosed{kTerminalGoneStatus};
  if (ready > 0 && (fd.revents & POLLIN) == 0) throw TerminalClosed{kTerminalGoneStatus};
  // Input that curses keeps refusing means the terminal is gone.
  if (ready > 0 && ++interrupted_ >= kMaxInterruptedReads) {
    throw TerminalClosed{kTerminalGoneStatus};
  }
}

}  // namespace vaprix
