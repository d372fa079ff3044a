// The largest and smallest values the fields take, and pressures the wrong way round, through the
// real Steam Properties and Turbine Calcs screens: each ends in a results window with finite
// values, a warning line or an error window, never a hang or a crash.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "screens/program.h"
#include "screens/result_warnings.h"
#include "support/program_driver.h"
#include "support/scripted_devices.h"
#include "windows/keys.h"

namespace vaprix::testing {
namespace {

struct ExtremeCase {
  const char* name;
  std::vector<std::string> keys;  // from the title screen to the Esc that calculates
  bool warning;                   // the results window carries a warning line
  std::vector<int> errorCodes;    // the error windows shown before the results, in order
};

void PrintTo(const ExtremeCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<std::string> Script(std::initializer_list<std::string> keys) {
  std::deque<std::string> typed = Keys(keys);
  std::vector<std::string> script{" "};  // dismisses the title screen
  script.insert(script.end(), typed.begin(), typed.end());
  return script;
}

// The four turbine fields in order, each typed and left with Enter; an empty text keeps the
// field's default.
std::vector<std::string> Turbine(const std::string& inletPressure, const std::string& inletTemp,
                                 const std::string& outletPressure, const std::string& efficiency) {
  std::vector<std::string> script{" ", "t"};
  for (const std::string& field : {inletPressure, inletTemp, outletPressure, efficiency}) {
    for (char ch : field) script.emplace_back(1, ch);
    script.push_back(KeyEnter);
  }
  script.push_back(KeyEsc);
  return script;
}

const std::vector<ExtremeCase>& Cases() {
  static const std::vector<ExtremeCase> cases = {
      {"SteamSaturatedAt9999psia", Script({"s", "9999.99", KeyEsc}), true, {}},
      {"SteamSaturatedAtPoint01psia", Script({"s", ".01", KeyEsc}), true, {}},
      {"SteamAt9999F", Script({"s", KeyEnter, "9999.99", KeyEsc}), false, {}},
      {"SteamAtPoint01F", Script({"s", KeyEnter, ".01", KeyEsc}), true, {}},
      {"SteamAt9999psiaAnd9999F", Script({"s", "9999.99", KeyEnter, "9999.99", KeyEsc}), true, {}},
      {"SteamAtPoint01psiaAndPoint01F", Script({"s", ".01", KeyEnter, ".01", KeyEsc}), true, {}},
      {"TurbineInletAt9999psia", Turbine("9999.99", "", "", ""), true, {}},
      {"TurbineInletAtPoint01psia", Turbine(".01", "", "", ""), true, {}},
      {"TurbineInletAt9999F", Turbine("", "9999.99", "", ""), true, {}},
      {"TurbineInletAtPoint01F", Turbine("", ".01", "", ""), true, {}},
      // The saturation fit puts the outlet at -19367 F there, below absolute zero: the three
      // steps that evaluate the superheated equation at it fault (invalid operation).
      {"TurbineOutletAt9999psia", Turbine("", "", "9999.99", ""), true, {5, 5, 5}},
      {"TurbineOutletAtPoint01psia", Turbine("", "", ".01", ""), true, {}},
      {"TurbineEfficiencyPoint01", Turbine("", "", "", ".01"), false, {}},
      {"TurbineEfficiency999", Turbine("", "", "", "999.99"), false, {}},
      {"TurbineOutletAboveInlet", Turbine("150", "", "600", ""), false, {}},
      {"TurbineSuperheatedOutletAboveInlet", Turbine("150", "700", "600", ""), true, {}},
      // No enthalpy drop: both steam rates divide by zero.
      {"TurbineEqualPressures", Turbine("600", "", "600", ""), false, {11, 11}},
      {"TurbineSuperheatedEqualPressures", Turbine("600", "700", "600", ""), false, {}},
  };
  return cases;
}

class ExtremeInputs : public ::testing::TestWithParam<ExtremeCase> {};

bool IsResultsWindow(const Window& w) {
  return w.col == 1 && w.width == 80 && (w.row == 13 || w.row == 14);
}

// The program's checks (program_driver.h) run at every wait, the one for values that are not
// finite among them; here the case's own outcome is checked on the first results window.
TEST_P(ExtremeInputs, EndInAResultsWindowWithFiniteValues) {
  const ExtremeCase& c = GetParam();
  std::optional<Screen> results;
  std::vector<int> errorCodes;
  DriveOptions options;
  options.onWait = [&](const Program& p) {
    const WindowKit& kit = p.shell.windows;
    const Window& top = kit.Top();
    if (results) return;
    if (top.row == 5 && top.col == 41 && top.attr == 0x47) {
      std::string line = kit.screen.RowText(6, 43, 79);  // "An Error of Type  11"
      errorCodes.push_back(std::stoi(line.substr(line.find("Type") + 4)));
    }
    if (IsResultsWindow(top)) results = kit.screen;
  };
  // Keys enough to close any error windows and the results; the menu ignores the rest.
  std::vector<std::string> keys = c.keys;
  keys.insert(keys.end(), 12, " ");
  DriveResult run = DriveProgram(keys, options);
  ASSERT_FALSE(run.failed) << run.failure;
  ASSERT_TRUE(results) << "no results window";
  EXPECT_EQ(errorCodes, c.errorCodes);
  std::string warningRow = results->RowText(kWarningRow, 2, 79);
  if (c.warning)
    EXPECT_NE(warningRow.find("Warning: "), std::string::npos) << warningRow;
  else
    EXPECT_EQ(warningRow.find_first_not_of(std::string{' ', '\0'}), std::string::npos)
        << warningRow;
  EXPECT_GT(run.counts.menuWaits, 0u) << "the menu did not come back after the results";
}

INSTANTIATE_TEST_SUITE_P(, ExtremeInputs, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ExtremeCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vaprix::testing
