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
#include "terminal/terminal_adapter.h"
#include "windows/system_clock.h"

namespace {

constexpr const char* kUsage = "usage: vaprix [--no-mouse | --help | --version]\n";

constexpr const char* kHelp =
    "usage: vaprix [--no-mouse | --help | --version]\n"
    "\n"
    "VAPRIX: Steam Properties and Related Calculations. A full-screen calculator for water and\n"
    "steam in US customary units: saturated and superheated steam properties, expansion\n"
    "turbine performance and project information. It runs in a terminal of at least 80 x 24\n"
    "and is driven from the keyboard: pick a function from the main menu, fill in its fields,\n"
    "press Esc to calculate. F1 gives help, F10 leaves the program.\n"
    "\n"
    "  --no-mouse  leave the mouse to the terminal (its own selection and paste)\n"
    "  --help      show this text and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Keys: where the terminal keeps F1, F4 or F10 for itself, Alt+1, Alt+4 and Alt+0 act as\n"
    "them. Ctrl+L repaints the screen. With the mouse, a click on a label of the bottom line,\n"
    "a menu item, a field of a form or a window that waits for a key acts as that key; Shift\n"
    "and a drag still select text.\n"
    "\n"
    "Environment: TERM (the terminal type), LANG or LC_ALL (UTF-8 for line drawing),\n"
    "ESCDELAY (milliseconds that tell Esc from the start of a key's sequence, 25 unless set),\n"
    "NO_COLOR (set and not empty: no colours).\n";

int Run(const vaprix::TerminalOptions& options) {
  std::optional<vaprix::FatalRunTimeError> fatal;
  int status = 0;
  {
    vaprix::TerminalAdapter terminal(options);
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
  vaprix::TerminalOptions options;
  if (argc == 2 && std::string_view(argv[1]) == "--no-mouse") {
    options.mouse = false;
  } else if (argc > 1) {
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
    return Run(options);
  } catch (const vaprix::TerminalUnavailable& error) {
    std::fprintf(stderr, "vaprix: %s\n", error.what());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vaprix: %s\n", error.what());
    return 4;
  }
}
