// The expansion turbine screens.
#include "screens/turbine_screens.h"

#include <string>

#include "entry/input_form.h"
#include "screens/calculation_windows.h"
#include "screens/case_warnings.h"
#include "screens/program.h"
#include "screens/session_report.h"
#include "screens/turbine_calculation.h"
#include "shell/key_service.h"

namespace vaprix {

namespace {

std::string Blanks(int n) {
  return std::string(static_cast<size_t>(n), ' ');
}

struct ValuePrint {
  int row, col;
  const char* picture;
  double value;
  bool computed;
};

}  // namespace

void TurbineInputScreen(Program& p) {
  ShellState& s = p.shell;
  WindowKit& kit = s.windows;
  TurbineCase& t = p.turbine;
  s.helpContext = 1;
  OpenCalculationWindow(kit, 5, 1, 10, 40, MakeAttr(8, 0));
  kit.WindowTitle(2, MakeAttr(15, 1), " Expansion Turbine Input ");
  kit.WindowTitle(5, MakeAttr(31, 1), " Press [ESC] to Calculate ");
  kit.WindowPrint(2, 3, "Inlet Pressure [psia]   ");
  kit.WindowPrint(3, 3, "Inlet Temperature [F]   ");
  kit.WindowPrint(5, 3, "Outlet Pressure [psia]  ");
  kit.WindowPrint(6, 3, "Expansion Efficiency [%]");
  OpenCalculationWindow(kit, 5, 41, 10, 40, MakeAttr(8, 0));
  kit.WindowTitle(2, MakeAttr(15, 1), " Help Window ");

  ShellKeys keys(s);
  RunInputForm(kit, keys,
               {NumberField(7, 30, 7, t.inletPressure,
                            {{3, 3, "Enter the pressure of the steam"},
                             {4, 3, "in units of [psia]"},
                             {6, 3, "Defualt = 600 [psia]"}}),
                NumberField(8, 30, 7, t.inletTemperature,
                            {{1, 3, "Enter the temperature of the steam"},
                             {2, 3, "in units of [degrees F]."},
                             {4, 3, "Enter '0' for Saturated steam."},
                             {5, 3, "VAPRIX assume quality = 1 for"},
                             {6, 3, "saturated steam."},
                             {8, 3, "Defualt = 0, 'Saturated'"}}),
                NumberField(10, 30, 7, t.outletPressure,
                            {{5, 3, "Enter the pressure of the steam"},
                             {6, 3, "in units of [psia]"},
                             {7, 3, "Defualt = 150 [psia]"}}),
                NumberField(11, 31, 6, t.expansionEfficiency,
                            {{2, 3, "Enter the expansion efficiency"},
                             {3, 3, "of the turbine."},
                             {4, 3, "        Typical Values"},
                             {5, 3, "     Single Stg   37 - 45"},
                             {6, 3, "     Multi Stg.   50 - 70"},
                             {8, 3, "Default = 60%"}})});
  ApplyTurbineDefaults(t);
}

void ApplyTurbineDefaults(TurbineCase& t) {
  if (t.inletPressure == 0) t.inletPressure = kDefaultInletPressurePsia;
  if (t.outletPressure == 0) t.outletPressure = kDefaultOutletPressurePsia;
  if (t.expansionEfficiency == 0) t.expansionEfficiency = kDefaultEfficiencyPercent;
}

void CalculateTurbine(Program& p) {
  CalculateTurbine(p.turbine, p.coefficients, p.shell.steps);
}

void DrawTurbineResults(WindowKit& kit, const TurbineCase& t, const SteamCoefficients& table) {
  OpenCalculationWindow(kit, 13, 1, 12, 80, 0);
  kit.WindowTitle(2, MakeAttr(15, 4), " Expansion Turine Results ");
  kit.WindowTitle(5, MakeAttr(31, 1), " Press Any Key to Continue ");
  kit.WindowPrint(1, 3, Blanks(35) + "Inlet" + Blanks(8) + "Outlet");
  kit.WindowPrint(2, 3, "Pressure [psia]" + Blanks(44) + "(Temp Sat)");
  kit.WindowPrint(3, 3, "Temperature [F]" + Blanks(44) + "(" + Blanks(8) + ")");
  kit.WindowPrint(4, 3, "Enthalpy, h [BTU/lb]");
  kit.WindowPrint(5, 3, "Entropy, s [BTU/lbF]" + Blanks(31) + "---");
  kit.WindowPrint(6, 3, "Steam Quality [lbvap/lb]" + Blanks(13) + "1.00");
  kit.WindowPrint(7, 14, "Expansion Efficiency [%]");
  // The rates are 3413 BTU (one kilowatt-hour) over the enthalpy drop: pounds per kWh.
  kit.WindowPrint(8, 14, "Theoretical Steam Rate [lb/kWh]");
  kit.WindowPrint(9, 14, "Actual Steam Rate [lb/kWh]");

  using R = TurbineResult;
  const ValuePrint values[] = {
      {15, 38, "####.##", t.inletPressure, true},
      {15, 52, "####.##", t.outletPressure, true},
      {16, 38, "####.##", t.inletTemperature, t.Shown(R::kInletTemperature)},
      {16, 52, "####.##", t.outletTemperature, t.Shown(R::kOutletTemperature)},
      {16, 64, "####.##", t.outletSaturation.tSat, t.Shown(R::kOutletSaturationTemperature)},
      {17, 38, "####.##", t.inletEnthalpy, t.Shown(R::kInletEnthalpy)},
      {17, 52, "####.##", t.outletEnthalpy, t.Shown(R::kOutletEnthalpy)},
      {18, 38, "####.####", t.inletEntropy, t.Shown(R::kInletEntropy)},
      {19, 52, "####.##", t.outletQuality, t.Shown(R::kOutletQuality)},
      {20, 48, "####.##", t.expansionEfficiency, true},
      {21, 48, "####.##", t.theoreticalSteamRate, t.Shown(R::kTheoreticalSteamRate)},
      {22, 48, "####.##", t.actualSteamRate, t.Shown(R::kActualSteamRate)},
  };
  for (const ValuePrint& v : values)
    PrintResult(kit.screen, v.row, v.col, v.value, v.picture, v.computed);
  ShowWarning(kit, WarningLine(TurbineWarnings(t, table)));
}

void TurbineResultsScreen(Program& p) {
  WindowKit& kit = p.shell.windows;
  DrawTurbineResults(kit, p.turbine, p.coefficients);
  ReportResults(p);
  WaitKey(p.shell);
  kit.CloseWindow();
  kit.CloseWindow();
  kit.CloseWindow();
}

}  // namespace vaprix
