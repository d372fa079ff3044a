// The Steam Properties screens and calculation.
#include "screens/steam_screen.h"

#include "entry/input_form.h"
#include "entry/print_picture.h"
#include "screens/calculation_windows.h"
#include "screens/case_warnings.h"
#include "screens/program.h"
#include "screens/session_report.h"
#include "screens/steam_calculation.h"
#include "shell/key_service.h"

namespace vaprix {

namespace {

constexpr const char* kValuePicture = "#####.####";
constexpr int kValueColumn = 30;
constexpr const char* kPressureLabel = "  Pressure [psia]   ";
constexpr const char* kTemperatureLabel = "  Temperature [F]   ";
constexpr const char* kFieldPicture = "####.##";  // of the width-7 input fields

struct ResultRow {
  int windowRow, windowCol;
  const char* label;
  const double* value;  // none for the heading
};

// The labels and values; values of a faulted calculation are not this case's and show dashes.
void PrintResults(WindowKit& kit, const ResultRow* rows, int count, bool computed) {
  for (int i = 0; i < count; ++i) {
    const ResultRow& row = rows[i];
    kit.WindowPrint(row.windowRow, row.windowCol, row.label);
    if (!row.value) continue;
    PrintResult(kit.screen, kit.Top().row + row.windowRow, kValueColumn, *row.value, kValuePicture,
                computed);
  }
}

}  // namespace

void SteamInputScreen(Program& p) {
  ShellState& s = p.shell;
  WindowKit& kit = s.windows;
  s.helpContext = 1;
  OpenCalculationWindow(kit, 5, 1, 10, 40, MakeAttr(8, 0));
  kit.WindowTitle(2, MakeAttr(15, 1), " Steam Properties ");
  kit.WindowTitle(5, MakeAttr(31, 1), " Press [ESC] to Calculate ");
  kit.WindowPrint(3, 3, kPressureLabel);
  kit.WindowPrint(4, 3, kTemperatureLabel);
  OpenCalculationWindow(kit, 5, 41, 10, 40, MakeAttr(8, 0));
  kit.WindowTitle(2, MakeAttr(15, 1), " Help Window ");

  ShellKeys keys(s);
  RunInputForm(kit, keys,
               {NumberField(8, 25, 7, p.steam.pressure,
                            {{2, 3, "Enter the pressure of the steam"},
                             {3, 3, "in units of [psia]"},
                             {5, 3, "Defualt = 600 [psia]"}}),
                NumberField(9, 25, 7, p.steam.temperature,
                            {{3, 3, "Enter the temperature of the steam"},
                             {4, 3, "in units of [degrees F]."},
                             {6, 3, "Enter '0' for Saturated steam."}})});
  ApplySteamDefaults(p.steam);
}

void ApplySteamDefaults(SteamCase& steam) {
  if (steam.pressure == 0) steam.pressure = kDefaultSteamPressurePsia;
}

void CalculateSteam(Program& p) {
  CalculateSteam(p.steam, p.coefficients, p.shell.steps);
}

void DrawSteamResults(WindowKit& kit, const SteamCase& steam, const SteamCoefficients& table) {
  OpenCalculationWindow(kit, 14, 1, 11, 80, 0);
  kit.WindowTitle(2, MakeAttr(15, 4), " Calculated Steam Properties ");
  kit.WindowTitle(5, MakeAttr(31, 1), " Press Any Key to Continue ");
  if (steam.temperature != 0) {
    const ResultRow rows[] = {
        {1, 2, "Steam Properties:  Superheated", nullptr},
        {2, 4, "Spec. Vol. [ft3/lb]", &steam.superheat.v},
        {3, 4, "Enthalpy, h [BTU/lb]", &steam.superheat.h},
        {4, 4, "Entropy, s [BTU/(lb*F)] ", &steam.superheat.s},
    };
    PrintResults(kit, rows, 4, !steam.fault);
  } else {
    const SaturationState& sat = steam.saturation;
    const ResultRow rows[] = {
        {1, 2, "Steam Properties:  Saturated", nullptr},
        {2, 4, "Sat. Temp [F]", &sat.tSat},
        {3, 4, "Liq. Spec. Vol. [ft3/lb]", &sat.vf},
        {4, 4, "Vap. Spec. Vol. [ft3/lb]", &sat.vg},
        {5, 4, "Liq. Enthalpy [BTU/lb]", &sat.hf},
        {6, 4, "Vap. Enthalpy [BTU/lb]", &sat.hg},
        {7, 4, "Liq. Entropy [BTU/(lb*R)]", &sat.sf},
        {8, 4, "Vap. Entropy [BTU/(lb*R)]", &sat.sg},
    };
    PrintResults(kit, rows, 8, !steam.fault);
  }
  ShowWarning(kit, WarningLine(SteamWarnings(steam, table)));
}

std::vector<std::string> SteamInputLines(const SteamCase& steam) {
  // As the input window's rows read, with the field's picture at its column.
  return {std::string(2, ' ') + kPressureLabel + ' ' + FormatPicture(steam.pressure, kFieldPicture),
          std::string(2, ' ') + kTemperatureLabel + ' ' +
              FormatPicture(steam.temperature, kFieldPicture)};
}

void SteamResultsScreen(Program& p) {
  WindowKit& kit = p.shell.windows;
  SteamCase& steam = p.steam;
  DrawSteamResults(kit, steam, p.coefficients);
  ReportResults(p, SteamInputLines(steam));
  WaitKey(p.shell);
  steam.pressure = 0;
  steam.temperature = 0;
  kit.CloseWindow();
  kit.CloseWindow();
  kit.CloseWindow();
}

}  // namespace vaprix
