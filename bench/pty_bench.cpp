// The terminal benchmark: runs a binary in an 80 x 25 pseudo-terminal under libvterm and
// measures start-up to the first full screen, the time from a key to the finished screen
// update, the bytes written per key against the least the changed cells need, the CPU used
// while idle, and the peak resident memory.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "pty_driver.h"

namespace {

using vaprix::e2e::PtySession;
using Clock = std::chrono::steady_clock;

struct Options {
  std::string program;
  std::string setup;  // keys sent before measuring, e.g. to leave a title screen
  std::string keys = "Down,Up";
  int repeat = 50;
  double idleSeconds = 3;
  std::string quit = "Esc";  // sent until the program ends
  std::string term = "xterm-256color";
};

// A key script: names separated by commas. Up Down Left Right Home End PgUp PgDn Ins Del Enter
// Esc Tab Backspace F1..F12, ^X for a control character, anything else typed as it stands.
std::vector<std::function<void(PtySession&)>> ParseKeys(const std::string& script) {
  std::vector<std::function<void(PtySession&)>> keys;
  std::stringstream in(script);
  std::string name;
  const struct {
    const char* name;
    VTermKey key;
  } named[] = {
      {"Up", VTERM_KEY_UP},       {"Down", VTERM_KEY_DOWN},          {"Left", VTERM_KEY_LEFT},
      {"Right", VTERM_KEY_RIGHT}, {"Home", VTERM_KEY_HOME},          {"End", VTERM_KEY_END},
      {"PgUp", VTERM_KEY_PAGEUP}, {"PgDn", VTERM_KEY_PAGEDOWN},      {"Ins", VTERM_KEY_INS},
      {"Del", VTERM_KEY_DEL},     {"Enter", VTERM_KEY_ENTER},        {"Esc", VTERM_KEY_ESCAPE},
      {"Tab", VTERM_KEY_TAB},     {"Backspace", VTERM_KEY_BACKSPACE}};
  while (std::getline(in, name, ',')) {
    if (name.empty()) continue;
    bool found = false;
    for (const auto& n : named) {
      if (name == n.name) {
        VTermKey key = n.key;
        keys.push_back([key](PtySession& s) { s.Key(key); });
        found = true;
      }
    }
    if (found) continue;
    if (name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
      int n = std::stoi(name.substr(1));
      keys.push_back([n](PtySession& s) { s.Function(n); });
    } else if (name.size() == 2 && name[0] == '^') {
      std::string bytes(1, static_cast<char>(name[1] & 0x1F));
      keys.push_back([bytes](PtySession& s) { s.Send(bytes); });
    } else {
      keys.push_back([name](PtySession& s) { s.Send(name); });
    }
  }
  return keys;
}

std::vector<std::string> Snapshot(const PtySession& s) {
  std::vector<std::string> cells;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      auto c = s.Cell(row, col);
      cells.push_back(c.text + char(c.fg + 2) + char(c.bg + 2) + char(c.bold) + char(c.blink) +
                      char(c.reverse));
    }
  }
  return cells;
}

// The bytes the changed cells need at the least: their characters, without any positioning
// or colour changes.
size_t MinimumBytes(const std::vector<std::string>& before, const PtySession& s,
                    const std::vector<std::string>& after) {
  size_t bytes = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i] != after[i]) bytes += s.Cell(int(i / 80) + 1, int(i % 80) + 1).text.size();
  }
  return bytes;
}

bool FullScreen(const PtySession& s) {
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      if (s.Cell(row, col).bg < 0) return false;
    }
  }
  return true;
}

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// CPU time of the process in nanoseconds (scheduler statistics, finer than clock ticks).
long long CpuNs(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  if (schedstat >> ns) return ns;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  long long ticks = 0;
  for (int i = 1; i <= 15 && stat >> field; ++i) {
    if (i >= 14) ticks += std::stoll(field);
  }
  return ticks * 1000000000LL / sysconf(_SC_CLK_TCK);
}

std::string Status(pid_t pid, const std::string& key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(key + ":")) {
      std::string value = line.substr(key.size() + 1);
      value.erase(0, value.find_first_not_of(" \t"));
      return value;
    }
  }
  return "?";
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(p * double(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

int Usage() {
  std::fprintf(stderr,
               "usage: pty_bench --program PATH [--setup KEYS] [--keys KEYS] [--repeat N]\n"
               "                 [--idle SECONDS] [--quit KEYS] [--term TERM]\n"
               "KEYS: comma-separated names (Up Down Enter Esc F1 ^D ...) or typed text\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    std::string value = argv[++i];
    if (arg == "--program")
      o.program = value;
    else if (arg == "--setup")
      o.setup = value;
    else if (arg == "--keys")
      o.keys = value;
    else if (arg == "--repeat")
      o.repeat = std::stoi(value);
    else if (arg == "--idle")
      o.idleSeconds = std::stod(value);
    else if (arg == "--quit")
      o.quit = value;
    else if (arg == "--term")
      o.term = value;
    else
      return Usage();
  }
  if (o.program.empty()) return Usage();

  vaprix::e2e::Launch launch;
  launch.program = o.program;
  launch.env = {"TERM=" + o.term, "LANG=C.UTF-8", "PATH=/usr/bin:/bin"};
  const auto started = Clock::now();
  PtySession session(launch);
  if (!session.WaitUntil([&] { return FullScreen(session); }, 5000)) {
    std::fprintf(stderr, "pty_bench: no full screen within 5 s\n%s", session.Dump().c_str());
    return 1;
  }
  const double startup = Ms(session.LastOutputTime() - started);
  session.WaitQuiet(100);

  for (auto& key : ParseKeys(o.setup)) {
    const size_t outputBefore = session.Output().size();
    key(session);
    session.WaitUntil([&] { return session.Output().size() > outputBefore; }, 1000);
    session.WaitQuiet(100);
  }

  const auto script = ParseKeys(o.keys);
  std::vector<double> latencies, bytes, minimum;
  int silent = 0;
  for (int r = 0; r < o.repeat; ++r) {
    for (auto& key : script) {
      const auto before = Snapshot(session);
      const size_t outputBefore = session.Output().size();
      const auto sent = Clock::now();
      key(session);
      // The update is finished when output has come and then stopped for 30 ms.
      if (!session.WaitUntil([&] { return session.Output().size() > outputBefore; }, 300)) {
        ++silent;
        continue;
      }
      session.WaitQuiet(30);
      latencies.push_back(Ms(session.LastOutputTime() - sent));
      bytes.push_back(double(session.Output().size() - outputBefore));
      minimum.push_back(double(MinimumBytes(before, session, Snapshot(session))));
    }
  }

  session.WaitQuiet(200);
  const long long cpuBefore = CpuNs(session.Pid());
  const auto idleStart = Clock::now();
  session.WaitUntil([] { return false; }, static_cast<int>(o.idleSeconds * 1000));
  const double idleMs = Ms(Clock::now() - idleStart);
  const double idleCpuMs = double(CpuNs(session.Pid()) - cpuBefore) / 1e6;
  const std::string peakRss = Status(session.Pid(), "VmHWM");

  const auto quit = ParseKeys(o.quit);
  for (int attempt = 0; attempt < 5 && session.Alive(); ++attempt) {
    for (auto& key : quit) key(session);
    session.WaitExit(1000);
  }

  std::printf("terminal benchmark: %s (TERM=%s), keys %s x %d\n", o.program.c_str(), o.term.c_str(),
              o.keys.c_str(), o.repeat);
  std::printf("  %-40s %10s %10s %10s\n", "", "median", "p99", "max");
  std::printf("  %-40s %10.2f\n", "start-up to first full screen (ms)", startup);
  if (!latencies.empty()) {
    std::printf("  %-40s %10.2f %10.2f %10.2f\n", "key to finished update (ms)",
                Percentile(latencies, 0.5), Percentile(latencies, 0.99),
                Percentile(latencies, 1.0));
    std::printf("  %-40s %10.0f %10.0f %10.0f\n", "bytes written per key", Percentile(bytes, 0.5),
                Percentile(bytes, 0.99), Percentile(bytes, 1.0));
    std::printf("  %-40s %10.0f %10.0f %10.0f\n", "least bytes the changed cells need",
                Percentile(minimum, 0.5), Percentile(minimum, 0.99), Percentile(minimum, 1.0));
  }
  std::printf("  %-40s %10zu of %zu\n", "keys that changed the screen", latencies.size(),
              latencies.size() + size_t(silent));
  std::printf("  %-40s %10.3f ms\n", "CPU used from start to the idle wait",
              double(cpuBefore) / 1e6);
  std::printf("  %-40s %10.3f ms over %.1f s (%.4f %%)\n", "CPU while idle", idleCpuMs,
              idleMs / 1000, 100.0 * idleCpuMs / idleMs);
  std::printf("  %-40s %10s\n", "peak resident memory (VmHWM)", peakRss.c_str());
  std::printf("  %-40s %10s\n", "ended", session.Alive() ? "no (killed)" : "yes");
  return 0;
}
