// The case commands: each case computed by the calculation the screens use, with their defaults
// and warnings, and written in the command's format.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/case_arguments.h"

namespace vaprix::cli {

// Exit statuses of the command line.
inline constexpr int kStatusOk = 0;
inline constexpr int kStatusWriteError = 1;  // the output (or a batch) could not be written or read
inline constexpr int kStatusBadInput = 2;    // wrong arguments, or a case line that holds no case

// Runs the command: results to `out`, messages ("vaprix: line 3: pressure 'abc' is not a
// number") to `err`. A batch line that holds no case still gets its place in the output, with
// the message for its warning, and the other lines are all computed. Returns the exit status.
int RunCaseCommand(const CaseCommand& command, std::FILE* out, std::FILE* err);

// Parses the arguments after the program's name and runs the command they name.
int RunCaseCommandLine(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace vaprix::cli
