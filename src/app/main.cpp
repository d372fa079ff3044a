// The vaprix binary: reads its few arguments, takes over the terminal, runs the program and
// gives the terminal back on every way out.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

#include "screens/vaprix_program.h"
#include "shell/step_runner.h"
#include "windows/system_clock.h"
#include "terminal/terminal_adapter.h"

namespace {

constexpr const char* kUsage = "usage: vaprix [--help | --version]\n";

constexpr const char* kHelp =
    "usage: vaprix [--help | --version]\n"
    "\n"
    "VAPRIX: Steam Properties and Related Calculations. A full-screen calculator for water and\n"
    "steam in US customary units: saturated and superheated steam properties, expansion\n"
    "turbine performance and project information. It runs in a terminal of at least 80 x 25\n"
    "and is driven from the keyboard: pick a function from the main menu, fill in its fields,\n"
    "press Esc to calculate. F1 gives help, F10 leaves the program.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

int Run() {
  std::optional<vaprix::FatalRunTimeError> fatal;
  int status = 0;
  {
    vaprix::TerminalAdapter terminal;
    vaprix::SystemPause pause;
    vaprix::SystemClock clock;
    vaprix::Devices devices{terminal, pause, clock};
    try {
      status = vaprix::RunVaprix(devices);
    } catch (const vaprix::FatalRunTimeError& error) {
      fatal = error;
    } catch (const vaprix::TerminalClosed& closed) {
      status = closed.status;
    }
  }  // the terminal is given back here, before anything is reported
  if (fatal) {
    std::fprintf(stderr, "vaprix: run-time error %d at %d\n", fatal->code, fatal->location);
    return 3;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("vaprix %s\n", VAPRIX_VERSION);
    return 0;
  }
  if (argc > 1) {
    std::fprintf(stderr, "vaprix: unknown argument '%s'\n", argv[1]);
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("vaprix: needs an interactive terminal\n", stderr);
    return 1;
  }
  std::setlocale(LC_ALL, "");
  try {
    return Run();
  } catch (const vaprix::TerminalUnavailable& error) {
    std::fprintf(stderr, "vaprix: %s\n", error.what());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vaprix: %s\n", error.what());
    return 4;
  }
}
