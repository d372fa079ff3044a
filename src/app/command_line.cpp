// The commands, options and exit statuses of vaprix as tables, the parsing of the interactive
// program's arguments and the texts that --help and a wrong argument print. A new option is one
// row of a table.
#include "app/command_line.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/case_arguments.h"
#include "shell/version.h"

namespace vaprix {

namespace {

enum class OptionKind { kStandsAlone, kInteractive, kCase };

struct Option {
  std::string_view name;
  std::string_view value;  // the name of its value, empty for none
  std::string_view help;
  OptionKind kind;
  CommandAction action = CommandAction::kInteractive;
};

constexpr Option kOptions[] = {
    {"--no-mouse", "", "leave the mouse to the terminal (its own selection and paste)",
     OptionKind::kInteractive},
    {"--report", "FILE",
     "run the program and append a record of each results window\n"
     "to FILE",
     OptionKind::kInteractive},
    {"--batch", "FILE",
     "one case a line, its values comma-separated in the command's\n"
     "order; - reads standard input; a first line of column names,\n"
     "blank lines and lines starting with # are skipped",
     OptionKind::kCase},
    {"--format", "FORMAT",
     "text (the default for one case) as the results window shows\n"
     "it; csv (the default for a batch) or json (one object a\n"
     "line) at full precision",
     OptionKind::kCase},
    {"--help", "", "show this text and exit", OptionKind::kStandsAlone, CommandAction::kHelp},
    {"--version", "", "show the version and exit", OptionKind::kStandsAlone,
     CommandAction::kVersion},
};

struct Command {
  std::string_view synopsis;
  std::string_view help;
};

constexpr Command kCommands[] = {
    {"steam PRESSURE [TEMPERATURE]",
     "steam at PRESSURE psia and TEMPERATURE F; a\n"
     "temperature left out or 0 means saturated steam"},
    {"turbine P1 T1 P2 EFFICIENCY",
     "an expansion turbine from P1 psia and T1 F\n"
     "(0: saturated) to P2 psia at EFFICIENCY %"},
};

struct ExitStatus {
  std::string_view status;
  std::string_view meaning;
};

constexpr ExitStatus kExitStatuses[] = {
    {"0",
     "ended from the menu or the quit dialog, a text printed, or\n"
     "the cases computed (a result that could not be computed is\n"
     "left empty and its warning says why)"},
    {"1",
     "no interactive terminal, a terminal type it cannot drive,\n"
     "standard output or the report could not be written, or a\n"
     "batch not read to its end"},
    {"2",
     "a wrong argument, a batch line that holds no case, or a file\n"
     "that cannot be opened"},
    {"3", "a run-time error while the Program Error Window was shown"},
    {"4", "any other internal failure"},
    {"129", "the terminal went away"},
    {"128+N", "ended by signal N (SIGHUP, SIGINT, SIGTERM)"},
};

constexpr std::string_view kDescription =
    "VAPRIX: Steam Properties and Related Calculations. A full-screen calculator\n"
    "for water and steam in US customary units: saturated and superheated steam\n"
    "properties, expansion turbine performance and project information. It runs\n"
    "in a terminal of at least 80 x 24 and is driven from the keyboard: pick a\n"
    "function from the main menu, fill in its fields, press Esc to calculate.\n"
    "F1 gives help, F10 leaves the program.\n";

constexpr std::string_view kKeys =
    "Keys: where the terminal keeps F1, F4 or F10 for itself, Alt+1, Alt+4 and\n"
    "Alt+0 act as them. Ctrl+L repaints the screen. With the mouse, a click on a\n"
    "label of the bottom line, a menu item, a field of a form or a window that\n"
    "waits for a key acts as that key; Shift and a drag still select text.\n";

constexpr std::string_view kEnvironment =
    "Environment: TERM (the terminal type), LANG or LC_ALL (UTF-8 for line\n"
    "drawing), ESCDELAY (milliseconds that tell Esc from the start of a key's\n"
    "sequence, 25 unless set), NO_COLOR (set and not empty: no colours).\n";

constexpr std::string_view kDefaults =
    "A pressure or efficiency of 0 takes the form's default: 600 psia (steam\n"
    "and turbine inlet), 150 psia (turbine outlet), 60 %.\n";

const Option* FindOption(std::string_view argument) {
  for (const Option& option : kOptions)
    if (argument == option.name ||
        (!option.value.empty() && argument.starts_with(std::string(option.name) + "=")))
      return &option;
  return nullptr;
}

CommandLine UsageError(std::string message) {
  return {CommandAction::kUsageError, std::move(message), ""};
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// "  NAME" padded to a common column, then the text; its further lines start in that column.
std::string Row(std::string_view name, std::string_view text, size_t column) {
  std::string row = "  " + std::string(name);
  const size_t indent = std::max(column, row.size() + 1);
  row.resize(indent, ' ');
  for (char ch : text) {
    row += ch;
    if (ch == '\n') row.append(indent, ' ');
  }
  return row + "\n";
}

std::string OptionName(const Option& option) {
  return std::string(option.name) + (option.value.empty() ? "" : " " + std::string(option.value));
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> args) {
  if (args.empty()) return {};
  if (cli::IsCaseCommand(args[0])) return {CommandAction::kCase, "", ""};
  CommandLine command;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view argument = args[i];
    const Option* option = FindOption(argument);
    if (option == nullptr || option->kind == OptionKind::kCase)
      return UsageError("unknown argument " + Quoted(argument));
    if (option->kind == OptionKind::kStandsAlone) {
      if (args.size() > 1) {
        const std::string_view other = args[i == 0 ? 1 : 0];
        if (FindOption(other) != nullptr)
          return UsageError(Quoted(other) + " cannot be combined with " + Quoted(argument));
        return UsageError("unknown argument " + Quoted(other));
      }
      return {option->action, "", ""};
    }
    if (option->value.empty()) {  // --no-mouse
      command.mouse = false;
      continue;
    }
    // --report FILE or --report=FILE
    std::string value;
    if (argument.size() > option->name.size()) {
      value = argument.substr(option->name.size() + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    }
    if (value.empty())
      return UsageError(Quoted(option->name) + " needs a " + std::string(option->value));
    command.reportFile = value;
  }
  return command;
}

std::string UsageText() {
  return "usage: vaprix [--no-mouse] [--report FILE]\n"
         "       vaprix steam PRESSURE [TEMPERATURE] [--format FORMAT]\n"
         "       vaprix turbine P1 T1 P2 EFFICIENCY [--format FORMAT]\n"
         "       vaprix steam|turbine --batch FILE|- [--format FORMAT]\n"
         "       vaprix --help | --version\n";
}

std::string HelpText() {
  constexpr size_t kOptionColumn = 19, kCommandColumn = 32;
  std::string text = UsageText() + "\n" + std::string(kDescription);
  text += "\nWithout a command vaprix runs the interactive program in the terminal.\n";
  text += "\nCommands, which compute cases without the screens:\n";
  for (const Command& command : kCommands)
    text += Row(command.synopsis, command.help, kCommandColumn);
  text += "\n" + std::string(kDefaults);
  text += "\nOptions:\n";
  for (const Option& option : kOptions) text += Row(OptionName(option), option.help, kOptionColumn);
  text += "\nExit status:\n";
  for (const ExitStatus& exit : kExitStatuses)
    text += Row(exit.status, exit.meaning, kOptionColumn);
  text += "\n" + std::string(kKeys) + "\n" + std::string(kEnvironment);
  text += "\nThe manual: man vaprix\n";
  return text;
}

std::string VersionText() {
  return "vaprix " + std::string(kVersion) + "\n";
}

}  // namespace vaprix
