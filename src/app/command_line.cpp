// The options and exit statuses of vaprix as tables, the parsing of the arguments and the texts
// that --help and a wrong argument print. A new option is one row of kOptions.
#include "app/command_line.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "shell/version.h"

namespace vaprix {

namespace {

struct Option {
  std::string_view name;
  std::string_view help;
  CommandAction action;
};

// Options that print a text and exit stand alone on the command line.
constexpr Option kOptions[] = {
    {"--help", "show this text and exit", CommandAction::kHelp},
    {"--version", "show the version and exit", CommandAction::kVersion},
};

struct ExitStatus {
  std::string_view status;
  std::string_view meaning;
};

constexpr ExitStatus kExitStatuses[] = {
    {"0", "ended from the menu or the quit dialog, or a text printed"},
    {"1",
     "no interactive terminal, a terminal type it cannot drive, or\n"
     "standard output could not be written"},
    {"2", "an unknown argument"},
    {"3", "a run-time error while the Program Error Window was shown"},
    {"4", "any other internal failure"},
    {"129", "the terminal went away"},
    {"128+N", "ended by signal N (SIGHUP, SIGINT, SIGTERM)"},
};

constexpr std::string_view kDescription =
    "VAPRIX: Steam Properties and Related Calculations. A full-screen calculator\n"
    "for water and steam in US customary units: saturated and superheated steam\n"
    "properties, expansion turbine performance and project information. It runs\n"
    "in a terminal of at least 80 x 25 and is driven from the keyboard: pick a\n"
    "function from the main menu, fill in its fields, press Esc to calculate.\n"
    "F1 gives help, F10 leaves the program.\n";

const Option* FindOption(std::string_view name) {
  for (const Option& option : kOptions)
    if (option.name == name) return &option;
  return nullptr;
}

CommandLine UsageError(std::string message) {
  return {CommandAction::kUsageError, std::move(message)};
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// "  NAME" padded to a common column, then the text; its further lines start in that column.
std::string Row(std::string_view name, std::string_view text) {
  constexpr size_t kTextColumn = 14;
  std::string row = "  " + std::string(name);
  const size_t indent = std::max(kTextColumn, row.size() + 1);
  row.resize(indent, ' ');
  for (char ch : text) {
    row += ch;
    if (ch == '\n') row.append(indent, ' ');
  }
  return row + "\n";
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> args) {
  if (args.empty()) return {};
  const Option* option = FindOption(args[0]);
  if (option == nullptr) return UsageError("unknown argument " + Quoted(args[0]));
  if (args.size() > 1) {
    if (FindOption(args[1]) != nullptr)
      return UsageError(Quoted(args[1]) + " cannot be combined with " + Quoted(args[0]));
    return UsageError("unknown argument " + Quoted(args[1]));
  }
  return {option->action, ""};
}

std::string UsageText() {
  return "usage: vaprix [--help | --version]\n";
}

std::string HelpText() {
  std::string text = UsageText() + "\n" + std::string(kDescription);
  text += "\nWithout arguments vaprix runs the interactive program in the terminal.\n";
  text += "\nOptions:\n";
  for (const Option& option : kOptions) text += Row(option.name, option.help);
  text += "\nExit status:\n";
  for (const ExitStatus& exit : kExitStatuses) text += Row(exit.status, exit.meaning);
  text += "\nThe manual: man vaprix\n";
  return text;
}

std::string VersionText() {
  return "vaprix " + std::string(kVersion) + "\n";
}

}  // namespace vaprix
