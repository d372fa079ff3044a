// The terminal adapter: shows the Screen on the user's terminal and turns the terminal's input
// into key texts. It owns the terminal and the pieces that drive it (the capability strings,
// the painter, the input reader, the signal handlers): set-up, restore on every end (normal,
// signals, crashes), Ctrl+Z and resizes.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "windows/devices.h"

namespace vaprix {

// The terminal cannot be driven (unknown terminal type, no cursor addressing).
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The exit status when the terminal's input ends without a hang-up signal.
inline constexpr int kTerminalGoneStatus = 129;

class TerminalAdapter final : public Terminal {
 public:
  // Takes over the terminal on standard input and output: alternate screen, keypad decoding,
  // no echo, hidden cursor, colours. The locale must already be set (setlocale) so that UTF-8
  // terminals get Unicode. Only one adapter may exist at a time.
  TerminalAdapter();
  ~TerminalAdapter() override;
  TerminalAdapter(const TerminalAdapter&) = delete;
  TerminalAdapter& operator=(const TerminalAdapter&) = delete;

  void Present(const Screen& screen) override;
  bool ReadKey(std::string& key, bool wait) override;
  int VideoMode() const override;

  // Gives the terminal back exactly as it was found: modes, cursor, main screen. Safe to call
  // more than once; the destructor calls it.
  void Restore();

 private:
  struct State;
  void Draw();
  // Our own output goes straight to the terminal; before curses writes, the attributes are
  // reset and what the painter knows of the terminal's pen and cursor is forgotten.
  void HandOver();
  void OnResize();
  std::unique_ptr<State> state_;
};

}  // namespace vaprix
