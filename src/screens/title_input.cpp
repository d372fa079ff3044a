// The project information form.
#include "screens/title_input.h"

#include "entry/input_form.h"
#include "screens/calculation_windows.h"
#include "screens/program.h"
#include "shell/key_service.h"

namespace vaprix {

namespace {

constexpr int kFieldColumn = 14;
constexpr int kNameWidth = 25;
constexpr int kDateWidth = 10;
constexpr const char* kCompanyLabel = "Company    ";
constexpr const char* kEngineerLabel = "Engineer   ";
constexpr const char* kProjectLabel = "Project    ";
constexpr const char* kDateLabel = "Date       ";

// The form's four rows: each label followed directly by its value.
std::vector<std::string> FormRows(const ProjectInfo& info) {
  return {kCompanyLabel + info.company, kEngineerLabel + info.engineer,
          kProjectLabel + info.project, kDateLabel + info.date};
}

// The two help lines of a name field stand level with the field: window rows r and r + 1.
std::vector<HelpLine> NameHelp(int row) {
  return {{row, 2, "None of this information"}, {row + 1, 2, "is required."}};
}

}  // namespace

void TitleInputScreen(Program& p) {
  ShellState& s = p.shell;
  WindowKit& kit = s.windows;
  ProjectInfo& info = p.project;
  s.helpContext = 1;
  if (info.date.empty() && s.devices) info.date = s.devices->clock.Today();

  OpenCalculationWindow(kit, 5, 1, 10, 50, MakeAttr(8, 0));
  kit.WindowTitle(2, MakeAttr(15, 1), " PROJECT INFORMATION ");
  kit.WindowTitle(5, MakeAttr(31, 1), " Hit [ESC] to Continue ");
  const std::vector<std::string> rows = FormRows(info);
  for (int r = 1; r <= 4; ++r) kit.WindowPrint(r, 2, rows[static_cast<size_t>(r - 1)]);
  OpenCalculationWindow(kit, 5, 51, 10, 30, MakeAttr(8, 0));
  kit.WindowTitle(2, MakeAttr(15, 1), " Help Window ");

  ShellKeys keys(s);
  RunInputForm(kit, keys,
               {TextField(6, kFieldColumn, kNameWidth, info.company, false, NameHelp(1)),
                TextField(7, kFieldColumn, kNameWidth, info.engineer, false, NameHelp(2)),
                TextField(8, kFieldColumn, kNameWidth, info.project, false, NameHelp(3)),
                TextField(9, kFieldColumn, kDateWidth, info.date, true,
                          {{1, 2, "Enter a Date in one of the"},
                           {2, 2, "following formats:"},
                           {3, 2, "MM-DD-YY"},
                           {4, 2, "MM/DD/YY"},
                           {5, 2, "MM-DD-YYYY"},
                           {6, 2, "MM/DD/YYYY"},
                           {8, 2, "Default = Computer Date"}})});
  kit.CloseWindow();
  kit.CloseWindow();
}

std::vector<std::string> ProjectInfoLines(const ProjectInfo& info) {
  if (info.company.empty() && info.engineer.empty() && info.project.empty() && info.date.empty())
    return {};
  return FormRows(info);
}

}  // namespace vaprix
