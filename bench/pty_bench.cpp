// The terminal benchmark: runs a binary in an 80 x 25 pseudo-terminal under libvterm and
// measures start-up to the finished title screen, the time from a key to the finished screen
// update, the bytes written per key against the least the changed cells need (MinimumBytes),
// the CPU used while waiting for a key, and the peak resident memory.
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
  // Keys whose update is an animation paced by the program itself (the exploding About
  // window): their times and bytes are reported apart.
  std::string paced = "F4";
  bool verbose = false;  // prints the screen after the first pass of the keys
  // The terminal answers the keyboard-protocol query and sends Esc as CSI 27 u once the
  // program has pushed the mode.
  bool keyboardProtocol = false;
};

// A key script: names separated by commas. Up Down Left Right Home End PgUp PgDn Ins Del Enter
// Esc Tab Backspace Space F1..F12, ^X for a control character, anything else typed as it
// stands.
struct ScriptKey {
  std::string name;
  std::function<void(PtySession&)> send;
};

std::vector<ScriptKey> ParseKeys(const std::string& script) {
  std::vector<ScriptKey> keys;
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
        keys.push_back({name, [key](PtySession& s) { s.Key(key); }});
        found = true;
      }
    }
    if (found) continue;
    if (name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
      int n = std::stoi(name.substr(1));
      keys.push_back({name, [n](PtySession& s) { s.Function(n); }});
    } else if (name.size() == 2 && name[0] == '^') {
      std::string bytes(1, static_cast<char>(name[1] & 0x1F));
      keys.push_back({name, [bytes](PtySession& s) { s.Send(bytes); }});
    } else if (name == "Space") {
      keys.push_back({name, [](PtySession& s) { s.Send(" "); }});
    } else {
      keys.push_back({name, [name](PtySession& s) { s.Send(name); }});
    }
  }
  return keys;
}

// One cell as the benchmark compares and costs it.
struct Shown {
  std::string text;
  int fg = -1, bg = -1;
  bool bold = false, blink = false, reverse = false;
  bool operator==(const Shown&) const = default;
};

struct Frame {
  std::vector<Shown> cells;
  bool cursorVisible = false;
  int cursorRow = 0, cursorCol = 0;
  int bells = 0;
};

Frame Snapshot(const PtySession& s) {
  Frame frame;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      auto c = s.Cell(row, col);
      frame.cells.push_back(Shown{c.text, c.fg, c.bg, c.bold, c.blink, c.reverse});
    }
  }
  frame.cursorVisible = s.CursorVisible();
  frame.cursorRow = s.CursorRow();
  frame.cursorCol = s.CursorCol();
  frame.bells = s.Bells();
  return frame;
}

size_t Digits(int n) {
  return std::to_string(n).size();
}

// The parameter text of one colour in an SGR sequence: 30-37 / 90-97 for the 16 colours,
// 38;5;N beyond (40-47 / 100-107 / 48;5;N for backgrounds).
size_t ColourParameterBytes(int colour, bool background) {
  if (colour < 0 || colour < 8) return 2;  // 39 / 49 is the terminal's default
  if (colour < 16) return background ? 3 : 2;
  return 5 + Digits(colour);
}

// The bytes of the shortest SGR sequence (ESC [ params m) that turns the pen `from` into `to`.
// Without a known pen, or when an attribute goes off, it starts from a reset ("0").
size_t SgrBytes(const Shown* from, const Shown& to) {
  std::vector<size_t> params;
  const bool reset = from == nullptr || (from->bold && !to.bold) || (from->blink && !to.blink) ||
                     (from->reverse && !to.reverse);
  if (reset) params.push_back(1);
  if (to.bold && (reset || !from->bold)) params.push_back(1);
  if (to.blink && (reset || !from->blink)) params.push_back(1);
  if (to.reverse && (reset || !from->reverse)) params.push_back(1);
  if (reset ? to.fg >= 0 : from->fg != to.fg) params.push_back(ColourParameterBytes(to.fg, false));
  if (reset ? to.bg >= 0 : from->bg != to.bg) params.push_back(ColourParameterBytes(to.bg, true));
  if (params.empty()) return 0;
  size_t bytes = 3 + params.size() - 1;  // ESC [ ... m and the separators
  for (size_t p : params) bytes += p;
  return bytes;
}

// The least bytes the update from `before` to `after` needs, defined as a renderer that knows
// exactly which cells changed would write them:
// - per run of changed cells on a row, one cursor-position sequence ESC [ row ; col H;
// - per change of colours or attributes along the changed cells (in row order, the first cell
//   of the update included, as the pen left by the previous update is not assumed), the
//   shortest SGR sequence for that change (see SgrBytes);
// - the UTF-8 bytes of each changed cell's character;
// - when the cursor is shown afterwards and is not where the last character left it, one
//   cursor-position sequence; a change of cursor visibility, ESC [ ? 25 h or l (6 bytes);
// - one byte per bell.
// No erase sequences (ECH, EL) are counted, so a renderer that uses them for runs of blanks
// may write fewer bytes than this.
size_t MinimumBytes(const Frame& before, const Frame& after) {
  size_t bytes = 0;
  const Shown* pen = nullptr;
  int lastRow = 0, nextCol = 0;  // where the cursor stands after the last written character
  for (int row = 1; row <= 25; ++row) {
    bool inRun = false;
    for (int col = 1; col <= 80; ++col) {
      const size_t i = size_t((row - 1) * 80 + (col - 1));
      if (before.cells[i] == after.cells[i]) {
        inRun = false;
        continue;
      }
      if (!inRun) bytes += 4 + Digits(row) + Digits(col);
      inRun = true;
      const Shown& cell = after.cells[i];
      if (pen == nullptr || !(pen->fg == cell.fg && pen->bg == cell.bg && pen->bold == cell.bold &&
                              pen->blink == cell.blink && pen->reverse == cell.reverse)) {
        bytes += SgrBytes(pen, cell);
      }
      pen = &cell;
      bytes += cell.text.size();
      lastRow = row;
      nextCol = col + 1;
    }
  }
  if (after.cursorVisible &&
      (after.cursorRow != lastRow || after.cursorCol != nextCol || lastRow == 0) &&
      (lastRow != 0 || after.cursorRow != before.cursorRow || after.cursorCol != before.cursorCol ||
       !before.cursorVisible)) {
    bytes += 4 + Digits(after.cursorRow) + Digits(after.cursorCol);
  }
  if (after.cursorVisible != before.cursorVisible) bytes += 6;
  bytes += size_t(std::max(0, after.bells - before.bells));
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
               "                 [--paced KEYS] [--keyboard-protocol] [--verbose]\n"
               "KEYS: comma-separated names (Up Down Enter Esc F1 ^D ...) or typed text\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--verbose") {
      o.verbose = true;
      continue;
    }
    if (arg == "--keyboard-protocol") {
      o.keyboardProtocol = true;
      continue;
    }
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
    else if (arg == "--paced")
      o.paced = value;
    else if (arg == "--term")
      o.term = value;
    else
      return Usage();
  }
  if (o.program.empty()) return Usage();

  vaprix::e2e::Launch launch;
  launch.program = o.program;
  launch.env = {"TERM=" + o.term, "LANG=C.UTF-8", "PATH=/usr/bin:/bin"};
  if (o.keyboardProtocol) launch.keyboard = vaprix::e2e::KeyboardProtocol::kSpoken;
  const auto started = Clock::now();
  PtySession session(launch);
  if (!session.WaitUntil([&] { return FullScreen(session); }, 5000)) {
    std::fprintf(stderr, "pty_bench: no full screen within 5 s\n%s", session.Dump().c_str());
    return 1;
  }
  // The title screen is finished when its output has stopped.
  session.WaitQuiet(100);
  const double startup = Ms(session.LastOutputTime() - started);
  const bool pushed =
      o.keyboardProtocol && session.WaitUntil([&] { return session.KeyboardFlags() == 1; }, 1000);

  for (auto& key : ParseKeys(o.setup)) {
    const size_t outputBefore = session.Output().size();
    key.send(session);
    session.WaitUntil([&] { return session.Output().size() > outputBefore; }, 1000);
    session.WaitQuiet(100);
  }

  // Esc is answered only after the terminal's Esc delay (no further byte of an escape
  // sequence came), so its times are kept apart from the other keys'.
  const auto script = ParseKeys(o.keys);
  std::vector<std::string> pacedNames;
  for (const ScriptKey& key : ParseKeys(o.paced)) pacedNames.push_back(key.name);
  std::vector<double> latencies, escLatencies, pacedLatencies, ratios;
  double bytesTotal = 0, minimumTotal = 0;
  double worstRatio = 0;
  std::string worstKey;
  std::vector<double> bytesPerKey;
  int silent = 0;
  for (int r = 0; r < o.repeat; ++r) {
    for (size_t k = 0; k < script.size(); ++k) {
      const ScriptKey& key = script[k];
      const Frame before = Snapshot(session);
      const size_t outputBefore = session.Output().size();
      const auto sent = Clock::now();
      key.send(session);
      // The update is finished when output has come and then stopped for 30 ms.
      if (!session.WaitUntil([&] { return session.Output().size() > outputBefore; }, 300)) {
        ++silent;
        if (o.verbose)
          std::fprintf(stderr, "  no update for %s (key %zu)\n", key.name.c_str(), k + 1);
        continue;
      }
      session.WaitQuiet(30);
      const double latency = Ms(session.LastOutputTime() - sent);
      const double bytes = double(session.Output().size() - outputBefore);
      const double minimum = double(MinimumBytes(before, Snapshot(session)));
      if (std::find(pacedNames.begin(), pacedNames.end(), key.name) != pacedNames.end()) {
        pacedLatencies.push_back(latency);
        continue;
      }
      (key.name == "Esc" ? escLatencies : latencies).push_back(latency);
      if (o.verbose && r == 0) {
        std::fprintf(stderr, "  %-10s %8.2f ms %6.0f bytes, least %6.0f\n", key.name.c_str(),
                     Ms(session.LastOutputTime() - sent), bytes, minimum);
      }
      bytesPerKey.push_back(bytes);
      bytesTotal += bytes;
      minimumTotal += minimum;
      if (minimum > 0) {
        const double ratio = bytes / minimum;
        ratios.push_back(ratio);
        if (ratio > worstRatio) {
          worstRatio = ratio;
          worstKey = key.name + " (key " + std::to_string(k + 1) + ", " +
                     std::to_string(int(bytes)) + " bytes for " + std::to_string(int(minimum)) +
                     ")";
        }
      }
    }
    if (o.verbose && r == 0) std::fprintf(stderr, "after one pass:\n%s", session.Dump().c_str());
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
    for (auto& key : quit) key.send(session);
    session.WaitExit(1000);
  }

  std::printf("terminal benchmark: %s (TERM=%s), %zu keys x %d\n", o.program.c_str(),
              o.term.c_str(), script.size(), o.repeat);
  if (o.keyboardProtocol) {
    std::printf("  keyboard protocol: the terminal answers the query; the mode %s\n",
                pushed ? "was pushed, Esc comes as CSI 27 u" : "was NOT pushed");
  }
  std::printf("  %-44s %10s %10s %10s\n", "", "median", "p99", "max");
  std::printf("  %-44s %10.2f\n", "start-up to the finished title screen (ms)", startup);
  const auto row = [](const char* what, const std::vector<double>& v, const char* format) {
    if (v.empty()) return;
    std::printf("  %-44s ", what);
    for (double p : {0.5, 0.99, 1.0}) std::printf(format, Percentile(v, p));
    std::printf("\n");
  };
  row("key to finished update, Esc aside (ms)", latencies, "%10.2f ");
  row("Esc to finished update (ms)", escLatencies, "%10.2f ");
  row(("paced animation (" + o.paced + ") to its end (ms)").c_str(), pacedLatencies, "%10.2f ");
  row("bytes written per key", bytesPerKey, "%10.0f ");
  row("bytes written / least bytes, per key", ratios, "%10.2f ");
  std::printf("  %-44s %10.2f (%.0f / %.0f bytes)\n", "bytes written / least bytes, all keys",
              minimumTotal > 0 ? bytesTotal / minimumTotal : 0.0, bytesTotal, minimumTotal);
  if (!worstKey.empty()) std::printf("  %-44s %s\n", "worst key", worstKey.c_str());
  std::printf("  %-44s %10zu of %zu\n", "keys that changed the screen",
              latencies.size() + escLatencies.size() + pacedLatencies.size(),
              latencies.size() + escLatencies.size() + pacedLatencies.size() + size_t(silent));
  std::printf("  %-44s %10.3f ms\n", "CPU used from start to the idle wait",
              double(cpuBefore) / 1e6);
  std::printf("  %-44s %10.3f ms over %.1f s (%.4f %%)\n", "CPU while waiting for a key", idleCpuMs,
              idleMs / 1000, 100.0 * idleCpuMs / idleMs);
  std::printf("  %-44s %10s\n", "peak resident memory (VmHWM)", peakRss.c_str());
  std::printf("  %-44s %10s\n", "ended", session.Alive() ? "no (killed)" : "yes");
  return 0;
}
