// The project information form.
#include "screens/title_input.h"

#include <array>
#include <string>

#include "entry/input_form.h"
#include "screens/calculation_windows.h"
#include "screens/program.h"

namespace vaprix {

namespace {

constexpr int kFieldColumn = 14;  // where each value starts, right after its 11-column label
constexpr int kNameWidth = 25;
constexpr int kDateWidth = 10;

// The two help lines of a name field stand level with the field: window rows r and r + 1.
std::vector<HelpLine> NameHelp(int row) {
  return {{row, 2, "None of this information"}, {row + 1, 2, "is required."}};
}

const std::vector<HelpLine> kDateHelp = {
    {1, 2, "Enter a Date in one of the"},
    {2, 2, "following formats:"},
    {3, 2, "MM-DD-YY"},
    {4, 2, "MM/DD/YY"},
    {5, 2, "MM-DD-YYYY"},
    {6, 2, "MM/DD/YYYY"},
    {8, 2, "Default = Computer Date"},
};

}  // namespace

void TitleInputScreen(Program& p) {
  ShellState& s = p.shell;
  ProjectInfo& info = p.project;
  if (info.date.empty() && s.devices) info.date = s.devices->clock.Today();

  // Each label is followed directly by the field's current value.
  const std::array<std::string, 4> labels = {
      "Company    " + info.company, "Engineer   " + info.engineer, "Project    " + info.project,
      "Date       " + info.date};
  const WindowLine lines[] = {
      {1, 2, labels[0]}, {2, 2, labels[1]}, {3, 2, labels[2]}, {4, 2, labels[3]}};
  const InputScreenLayout layout{
      .inputWidth = 50,
      .title = " PROJECT INFORMATION ",
      .hint = " Hit [ESC] to Continue ",
      .labels = lines,
  };
  RunInputScreen(s, layout,
                 {TextField(6, kFieldColumn, kNameWidth, info.company, false, NameHelp(1)),
                  TextField(7, kFieldColumn, kNameWidth, info.engineer, false, NameHelp(2)),
                  TextField(8, kFieldColumn, kNameWidth, info.project, false, NameHelp(3)),
                  TextField(9, kFieldColumn, kDateWidth, info.date, true, kDateHelp)});
  s.windows.CloseWindow();  // the help window, then the input window
  s.windows.CloseWindow();
}

}  // namespace vaprix
