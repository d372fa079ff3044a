// Parsing the case commands' arguments.
#include "app/case_arguments.h"

#include <cctype>

namespace vaprix::cli {

namespace {

constexpr std::string_view kSteamCommand = "steam";
constexpr std::string_view kTurbineCommand = "turbine";

struct FormatName {
  std::string_view name;
  OutputFormat format;
};
constexpr FormatName kFormats[] = {
    {"text", OutputFormat::kText}, {"csv", OutputFormat::kCsv}, {"json", OutputFormat::kJson}};

// An argument that starts with "-" is an option unless it is a number ("-5", "-.5") or "-".
bool LooksLikeOption(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  return !(std::isdigit(static_cast<unsigned char>(arg[1])) || arg[1] == '.');
}

}  // namespace

bool IsCaseCommand(std::string_view firstArgument) {
  return firstArgument == kSteamCommand || firstArgument == kTurbineCommand;
}

std::variant<CaseCommand, std::string> ParseCaseCommand(const std::vector<std::string>& args) {
  if (args.empty() || !IsCaseCommand(args[0])) return std::string("no command given");
  CaseCommand command;
  command.kind = args[0] == kSteamCommand ? CaseKind::kSteam : CaseKind::kTurbine;
  const FormatName* format = nullptr;  // as given, when it was
  bool optionsEnded = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (optionsEnded || !LooksLikeOption(arg)) {
      command.values.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // "--name=value" or "--name value".
    const size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    if (name != "--batch" && name != "--format") return "unknown option " + Quoted(arg);
    std::string value;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return std::string(name) + " needs a value";
    }
    if (name == "--batch") {
      if (value.empty()) return std::string("--batch needs a file name, or - for standard input");
      command.batch = value;
      continue;
    }
    format = nullptr;
    for (const FormatName& f : kFormats)
      if (value == f.name) format = &f;
    if (!format) return "unknown format " + Quoted(value) + " (text, csv or json)";
  }
  if (command.batch && !command.values.empty())
    return "give the values of one case or --batch, not both";
  command.format = format          ? format->format
                   : command.batch ? OutputFormat::kCsv
                                   : OutputFormat::kText;
  return command;
}

}  // namespace vaprix::cli
