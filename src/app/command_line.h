// The command line: what the arguments ask for, and the usage, help and version texts, all
// built from the tables of commands, options and exit statuses in command_line.cpp.
#pragma once

#include <span>
#include <string>

namespace vaprix {

enum class CommandAction { kInteractive, kCase, kHelp, kVersion, kUsageError };

struct CommandLine {
  CommandAction action = CommandAction::kInteractive;
  std::string error;       // for kUsageError: what is wrong, naming the argument
  std::string reportFile;  // for kInteractive: --report FILE, empty without
  bool mouse = true;       // for kInteractive: false with --no-mouse
};

// Reads the arguments that follow the program's name. A case command (steam, turbine) reads
// its own arguments (app/case_arguments.h).
CommandLine ParseCommandLine(std::span<const char* const> args);

std::string UsageText();
std::string HelpText();
std::string VersionText();

}  // namespace vaprix
