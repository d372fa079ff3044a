// Launching and restore checks for the end-to-end tests.
#include "e2e_support.h"

#include <chrono>

namespace vaprix::e2e {

namespace {

// Whether the last occurrence of `off` comes after the last occurrence of `on`.
bool SwitchedOff(const std::string& output, const std::string& on, const std::string& off) {
  const size_t lastOn = output.rfind(on);
  const size_t lastOff = output.rfind(off);
  return lastOff != std::string::npos && (lastOn == std::string::npos || lastOff > lastOn);
}

}  // namespace

std::vector<std::string> Environment(std::initializer_list<std::string> changes) {
  std::vector<std::string> env = Launch{}.env;
  for (const std::string& change : changes) {
    const std::string name = change.substr(0, change.find('=') + 1);
    std::erase_if(env, [&](const std::string& e) { return e.starts_with(name); });
    env.push_back(change);
  }
  return env;
}

Launch VaprixLaunch(std::initializer_list<std::string> envChanges) {
  Launch launch;
  launch.program = VAPRIX_BINARY;
  launch.env = Environment(envChanges);
  return launch;
}

bool Shows(const PtySession& session, int row, const std::string& text) {
  return session.Row(row).find(text) != std::string::npos;
}

::testing::AssertionResult AwaitRow(PtySession& session, int row, const std::string& text,
                                    int timeoutMs) {
  if (session.WaitUntil([&] { return Shows(session, row, text); }, timeoutMs) &&
      session.WaitQuiet(50))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << " never showed \"" << text << "\"\n"
                                       << session.Dump();
}

void TypeText(PtySession& session, const std::string& text) {
  for (char ch : text) session.Type(static_cast<char32_t>(ch));
}

::testing::AssertionResult SteamResultsFor(PtySession& session, const std::string& pressure,
                                           const std::string& temperature) {
  TypeText(session, "s");
  if (auto shown = AwaitRow(session, 5, "Steam Properties"); !shown) return shown;
  TypeText(session, pressure);
  session.Key(VTERM_KEY_ENTER);
  TypeText(session, temperature);
  session.Key(VTERM_KEY_ESCAPE);
  return AwaitRow(session, 14, "Calculated Steam Properties");
}

std::string Cells(const PtySession& session) {
  std::string text;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      CellView c = session.Cell(row, col);
      text += c.text + char('A' + c.fg + 1) + char('A' + c.bg + 1) + (c.bold ? "b" : "") +
              (c.blink ? "k" : "") + (c.reverse ? "r" : "");
    }
    text += '\n';
  }
  return text;
}

::testing::AssertionResult TerminalRestored(const PtySession& session) {
  const std::string& out = session.Output();
  if (session.AltScreen()) return ::testing::AssertionFailure() << "still on the alternate screen";
  if (!SwitchedOff(out, "\x1b[?1049h", "\x1b[?1049l")) {
    return ::testing::AssertionFailure() << "no rmcup after the last smcup";
  }
  if (!session.CursorVisible() || !SwitchedOff(out, "\x1b[?25l", "\x1b[?25h")) {
    return ::testing::AssertionFailure() << "cursor left hidden";
  }
  if (!SwitchedOff(out, "\x1b[?1h", "\x1b[?1l")) {
    return ::testing::AssertionFailure() << "keypad left in application mode";
  }
  if (out.find("\x1b[?1006;1000h") != std::string::npos &&
      !SwitchedOff(out, "\x1b[?1006;1000h", "\x1b[?1006;1000l")) {
    return ::testing::AssertionFailure() << "mouse reports left on";
  }
  if (out.find("\x1b[>1u") != std::string::npos && !SwitchedOff(out, "\x1b[>1u", "\x1b[<u")) {
    return ::testing::AssertionFailure() << "keyboard protocol mode left pushed";
  }
  if (!SameModes(session.InitialModes(), session.Modes())) {
    return ::testing::AssertionFailure() << "terminal modes differ from those before the start";
  }
  return ::testing::AssertionSuccess();
}

bool EscUntilExit(PtySession& session, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    session.Key(VTERM_KEY_ESCAPE);
    if (session.WaitExit(500)) return true;
  }
  return false;
}

}  // namespace vaprix::e2e
