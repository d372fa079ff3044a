// The terminal adapter: shows the Screen on the user's terminal through ncursesw and turns the
// terminal's input into key texts. It owns the terminal: set-up, restore on every end (normal,
// signals, crashes) and resizes.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "windows/devices.h"

namespace vaprix {

struct CellStyle;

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
  // reset and what we know of the terminal's pen and cursor is forgotten.
  void HandOver();
  void MoveTo(int row, int col);  // 0-based
  void SetPen(const CellStyle& style);
  void OnResize();
  std::optional<std::string> Decode(int kind, unsigned ch);
  std::unique_ptr<State> state_;
};

}  // namespace vaprix
