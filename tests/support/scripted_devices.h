// Scripted devices for tests: a terminal that serves a list of keys and records what it was
// shown, a key source over a list, a fixed clock and a pause that does not wait.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "windows/devices.h"
#include "windows/key_source.h"

namespace vaprix::testing {

// A key script written as a list of key texts, for example {"600", KeyEnter, F(1)}: a text of
// several printable characters stands for those characters typed one by one.
std::deque<std::string> Keys(std::initializer_list<std::string> script);
std::string F(int n);        // function key Fn (1 to 12)
std::string Ext(char scan);  // an extended key by scan code

class ScriptedTerminal : public Terminal {
 public:
  explicit ScriptedTerminal(std::deque<std::string> keys = {}, int videoMode = 3)
      : keys_(std::move(keys)), videoMode_(videoMode) {}
  void Present(const Screen& screen) override;
  // Serves the script; once it is used up a waiting read ends the program (TerminalClosed).
  // Keys are typed when the program waits for one: a poll between calculation steps finds
  // only the keys that typedAhead allows, one fewer each time.
  bool ReadKey(std::string& key, bool wait) override;
  // Keys count as already typed while typedAhead allows a poll to find one.
  bool KeysWaiting() override { return typedAhead > 0 && !keys_.empty(); }
  int VideoMode() const override { return videoMode_; }

  void Add(std::initializer_list<std::string> script);
  size_t Remaining() const { return keys_.size(); }
  int typedAhead = 0;
  int presents = 0;
  Screen lastPresented;
  // When set, called with the screen each time the program is about to block for a key.
  std::function<void(const Screen&)> onWait;

 private:
  std::deque<std::string> keys_;
  int videoMode_;
};

class ScriptedKeys : public KeySource {
 public:
  explicit ScriptedKeys(std::deque<std::string> keys) : keys_(std::move(keys)) {}
  // Throws TerminalClosed when the script is used up.
  std::string ReadKey() override;
  size_t Remaining() const { return keys_.size(); }

 private:
  std::deque<std::string> keys_;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(std::string date = "12-22-2026") : date_(std::move(date)) {}
  std::string Today() const override { return date_; }
  std::string Now() const override { return date_ + " 09:30:00"; }

 private:
  std::string date_;
};

class NoPause : public Pause {
 public:
  void Sleep(int milliseconds) override { slept += milliseconds; }
  int slept = 0;
};

}  // namespace vaprix::testing
