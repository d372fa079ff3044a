// Scripted devices for tests.
#include "support/scripted_devices.h"

#include "windows/keys.h"

namespace vaprix::testing {

std::deque<std::string> Keys(std::initializer_list<std::string> script) {
  std::deque<std::string> keys;
  for (const std::string& item : script) {
    bool typed = item.size() > 1 && item[0] != '\0';
    if (!typed) {
      keys.push_back(item);
      continue;
    }
    for (char ch : item) keys.emplace_back(1, ch);
  }
  return keys;
}

std::string F(int n) {
  static const char codes[] = {scan::kF1, scan::kF2, scan::kF3, scan::kF4,  scan::kF5,  scan::kF6,
                               scan::kF7, scan::kF8, scan::kF9, scan::kF10, scan::kF11, scan::kF12};
  return ExtendedKey(codes[n - 1]);
}

std::string Ext(char scanCode) {
  return ExtendedKey(scanCode);
}

void ScriptedTerminal::Present(const Screen& screen) {
  ++presents;
  lastPresented = screen;
}

bool ScriptedTerminal::ReadKey(std::string& key, bool wait) {
  if (keys_.empty()) {
    if (wait) throw TerminalClosed{0};
    return false;
  }
  if (!wait) {
    if (typedAhead == 0) return false;
    --typedAhead;
  }
  if (wait && onWait) onWait(lastPresented);
  key = keys_.front();
  keys_.pop_front();
  return true;
}

void ScriptedTerminal::Add(std::initializer_list<std::string> script) {
  for (auto& key : Keys(script)) keys_.push_back(key);
}

std::string ScriptedKeys::ReadKey() {
  if (keys_.empty()) throw TerminalClosed{0};
  std::string key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace vaprix::testing
