// The arguments of the case commands: `steam PRESSURE [TEMPERATURE]` and
// `turbine INLET_PRESSURE INLET_TEMPERATURE OUTLET_PRESSURE EFFICIENCY`, or either with
// `--batch FILE` in place of the values, and `--format text|csv|json`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/case_input.h"

namespace vaprix::cli {

enum class OutputFormat { kText, kCsv, kJson };

struct CaseCommand {
  CaseKind kind = CaseKind::kSteam;
  std::vector<std::string> values;            // one case's values, when there is no batch
  std::optional<std::string> batch;           // a file of cases, "-" for standard input
  OutputFormat format = OutputFormat::kText;  // text for one case, csv for a batch by default
};

// Whether the first argument names a case command.
bool IsCaseCommand(std::string_view firstArgument);

// The command from the arguments after the program's name, or the message saying what is wrong
// with them. Options may stand anywhere after the command's name, as "--format json" or
// "--format=json"; "--" ends them, and a value such as "-5" is a value, not an option.
std::variant<CaseCommand, std::string> ParseCaseCommand(const std::vector<std::string>& args);

}  // namespace vaprix::cli
