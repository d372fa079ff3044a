// Records of the results windows for the session report.
#include "screens/session_report.h"

#include "screens/results_text.h"
#include "screens/title_input.h"
#include "windows/cp437.h"

namespace vaprix {

std::string ResultsRecord(const std::string& dateTime, const ProjectInfo& project,
                          const std::vector<std::string>& windowText) {
  std::string record = "== " + dateTime + "\n";
  const std::vector<std::string> projectLines = ProjectInfoLines(project);
  for (std::string line : projectLines) {
    line.erase(line.find_last_not_of(' ') + 1);
    record += Cp437ToUtf8(line) + "\n";
  }
  if (!projectLines.empty()) record += "\n";
  for (const std::string& line : windowText) record += line + "\n";
  return record + "\n";
}

void ReportResults(Program& p, const std::vector<std::string>& inputs) {
  Devices* devices = p.shell.devices;
  const WindowKit& kit = p.shell.windows;
  if (!devices || !devices->report || kit.Level() == 0) return;
  devices->report->Append(
      ResultsRecord(devices->clock.Now(), p.project, ResultsText(kit.screen, kit.Top(), inputs)));
}

}  // namespace vaprix
