// The vaprix binary: reads its few arguments, takes over the terminal, runs the program and
// gives the terminal back on every way out.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#include "app/case_command.h"
#include "app/report_file.h"
#include "screens/vaprix_program.h"
#include "shell/step_runner.h"
#include "windows/system_clock.h"
#include "windows/terminal_adapter.h"

namespace {

constexpr const char* kUsage =
    "usage: vaprix [--report FILE]\n"
    "       vaprix steam PRESSURE [TEMPERATURE] [--format text|csv|json]\n"
    "       vaprix turbine INLET_PRESSURE INLET_TEMPERATURE OUTLET_PRESSURE EFFICIENCY\n"
    "              [--format text|csv|json]\n"
    "       vaprix steam|turbine --batch FILE|- [--format text|csv|json]\n"
    "       vaprix --help | --version\n";

constexpr const char* kHelp =
    "VAPRIX: Steam Properties and Related Calculations. A full-screen calculator for water and\n"
    "steam in US customary units: saturated and superheated steam properties, expansion\n"
    "turbine performance and project information. It runs in a terminal of at least 80 x 25\n"
    "and is driven from the keyboard: pick a function from the main menu, fill in its fields,\n"
    "press Esc to calculate. F1 gives help, F10 leaves the program.\n"
    "\n"
    "Commands compute cases without the screen:\n"
    "  steam PRESSURE [TEMPERATURE]  steam at PRESSURE psia and TEMPERATURE F; a temperature\n"
    "                                left out or 0 means saturated steam\n"
    "  turbine P1 T1 P2 EFFICIENCY   an expansion turbine from P1 psia and T1 F (0: saturated)\n"
    "                                to P2 psia at EFFICIENCY %\n"
    "  A pressure or efficiency of 0 takes the form's default: 600 psia (steam and turbine\n"
    "  inlet), 150 psia (turbine outlet), 60 %.\n"
    "\n"
    "  --batch FILE     one case a line, its values comma-separated in the same order; - reads\n"
    "                   standard input; a first line of column names, blank lines and lines\n"
    "                   starting with # are skipped\n"
    "  --format FORMAT  text (the default for one case) as the results window shows it; csv\n"
    "                   (the default for a batch) or json (one object a line) at full precision\n"
    "  --report FILE    run the program and append a record of each results window to FILE\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Exit status: 0 done (a result that could not be computed is left empty and its warning\n"
    "says why); 1 the results or the report could not be written, or a batch not read to its\n"
    "end; 2 a wrong argument, a batch line that holds no case, or a file that cannot be opened.\n";

int Run(vaprix::ReportSink* report) {
  std::optional<vaprix::FatalRunTimeError> fatal;
  int status = 0;
  {
    vaprix::TerminalAdapter terminal;
    vaprix::SystemPause pause;
    vaprix::SystemClock clock;
    vaprix::Devices devices{terminal, pause, clock, report};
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
  if (argc > 1 && vaprix::cli::IsCaseCommand(argv[1]))
    return vaprix::cli::RunCaseCommandLine({argv + 1, argv + argc}, stdout, stderr);
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::fputs(kUsage, stdout);
    std::fputs("\n", stdout);
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("vaprix %s\n", VAPRIX_VERSION);
    return 0;
  }
  std::unique_ptr<vaprix::cli::ReportFile> report;
  if (argc == 3 && std::string_view(argv[1]) == "--report") {
    std::string why;
    report = vaprix::cli::ReportFile::Open(argv[2], why);
    if (!report) {
      std::fprintf(stderr, "vaprix: cannot append to the report '%s': %s\n", argv[2], why.c_str());
      return 2;
    }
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
    const int status = Run(report.get());
    if (report && !report->WriteError().empty()) {
      std::fprintf(stderr, "vaprix: the report '%s' is incomplete: %s\n", argv[2],
                   report->WriteError().c_str());
      return 1;
    }
    return status;
  } catch (const vaprix::TerminalUnavailable& error) {
    std::fprintf(stderr, "vaprix: %s\n", error.what());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vaprix: %s\n", error.what());
    return 4;
  }
}
