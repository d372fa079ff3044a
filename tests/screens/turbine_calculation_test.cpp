// The turbine calculation on the worked examples and its branches, searches and faults, run
// through a step runner whose hooks record what they are asked to do.
#include "screens/turbine_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "steam/superheat.h"
#include "windows/runtime_error.h"

namespace vaprix::testing {
namespace {

::testing::AssertionResult RoundsTo(double value, double expected, int digits = 3) {
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - digits + 1);
  if (std::fabs(value - expected) <= 0.5 * unit * (1 + 1e-12)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "value " << value << " does not round to " << expected
                                       << " at " << digits << " significant digits";
}

struct RecordingRunner {
  int served = 0;
  std::vector<std::pair<int, int>> faults;  // (code, location)
  StepRunner runner;
  RecordingRunner() {
    runner.serveHotKeys = [this] { ++served; };
    runner.reportFault = [this](int code, int location) { faults.emplace_back(code, location); };
  }
};

struct TurbineRig {
  SteamCoefficients table;
  RecordingRunner rec;
  TurbineCase turbine;
  TurbineRig(double p1, double t1, double p2, double efficiency) {
    LoadSteamCoefficients(table);
    turbine.inletPressure = p1;
    turbine.inletTemperature = t1;
    turbine.outletPressure = p2;
    turbine.expansionEfficiency = efficiency;
  }
  void Calculate() { CalculateTurbine(turbine, table, rec.runner); }
  SaturationState Sat(double p) const { return SaturationProperties(table, p); }
};

double TemperatureOf(double tF, double pPsia, SearchQuantity q) {
  const SuperheatState s = SuperheatProperties(FahrenheitToKelvin(tF), PsiaToAtm(pPsia));
  return q == SearchQuantity::kEntropy ? s.s : s.h;
}

TEST(CalculateTurbine, WorkedExampleASaturatedInletEndsWet) {
  TurbineRig rig(600, 0, 150, 60);
  rig.Calculate();
  const TurbineCase& t = rig.turbine;
  const SaturationState in = rig.Sat(600), out = rig.Sat(150);
  EXPECT_EQ(t.inletTemperature, in.tSat);
  EXPECT_TRUE(RoundsTo(t.inletTemperature, 486));
  EXPECT_EQ(t.inletEnthalpy, in.hg);
  EXPECT_EQ(t.inletEntropy, in.sg);
  EXPECT_TRUE(RoundsTo(t.inletEnthalpy, 1200));
  EXPECT_TRUE(RoundsTo(t.inletEntropy, 1.45));
  EXPECT_TRUE(RoundsTo(t.outletSaturation.sg, 1.57));
  const double x2s = (t.inletEntropy - out.sf) / (out.sg - out.sf);
  const double h2s = x2s * out.hg + out.hf * (1 - x2s);
  EXPECT_TRUE(RoundsTo(x2s, 0.882));
  EXPECT_TRUE(RoundsTo(h2s, 1090));
  EXPECT_TRUE(RoundsTo(t.outletEnthalpy, 1140));
  EXPECT_TRUE(RoundsTo(out.hg, 1190));
  EXPECT_TRUE(RoundsTo(t.outletQuality, 0.934));
  EXPECT_EQ(t.outletTemperature, out.tSat);
  EXPECT_TRUE(RoundsTo(t.outletTemperature, 359));
  EXPECT_TRUE(RoundsTo(t.theoreticalSteamRate, 30.9));
  EXPECT_TRUE(RoundsTo(t.actualSteamRate, 51.5));
  EXPECT_DOUBLE_EQ(t.theoreticalSteamRate, 3413 / (t.inletEnthalpy - h2s));
  EXPECT_EQ(t.entropySearchEvaluations + t.enthalpySearchEvaluations, 0);
  EXPECT_TRUE(rig.rec.faults.empty());
}

TEST(CalculateTurbine, WorkedExampleBSuperheatedEndTakesBothSearches) {
  TurbineRig rig(600, 700, 150, 60);
  rig.Calculate();
  const TurbineCase& t = rig.turbine;
  EXPECT_TRUE(RoundsTo(t.inletEnthalpy, 1350));
  EXPECT_TRUE(RoundsTo(t.inletEntropy, 1.59));
  EXPECT_GT(t.inletEntropy, t.outletSaturation.sg);
  EXPECT_EQ(t.entropySearchEvaluations, 6);
  EXPECT_EQ(t.enthalpySearchEvaluations, 5);
  EXPECT_FALSE(t.entropySearchUnconverged);
  EXPECT_FALSE(t.enthalpySearchUnconverged);

  // The entropy search's six points: Tsat2, up 1/2, down 1/4, 1/8, 1/16, 1/32 of the range.
  const double tSat2 = t.outletSaturation.tSat, range = 1000 - tSat2;
  const double t2s = tSat2 + range * (0.5 - 0.25 - 0.125 - 0.0625 - 0.03125);
  EXPECT_TRUE(RoundsTo(t2s, 379));
  const double h2s = TemperatureOf(t2s, 150, SearchQuantity::kEnthalpy);
  EXPECT_TRUE(RoundsTo(h2s, 1210));
  EXPECT_TRUE(RoundsTo(t.outletEnthalpy, 1260));
  EXPECT_DOUBLE_EQ(t.outletEnthalpy, t.inletEnthalpy - 0.6 * (t.inletEnthalpy - h2s));
  // The enthalpy search's five points: Tsat2, up 1/2, down 1/4, down 1/8, up 1/16.
  EXPECT_DOUBLE_EQ(t.outletTemperature, tSat2 + range * (0.5 - 0.25 - 0.125 + 0.0625));
  EXPECT_TRUE(RoundsTo(t.outletTemperature, 479));
  EXPECT_EQ(t.outletQuality, 1.0);
  EXPECT_TRUE(RoundsTo(t.theoreticalSteamRate, 23.6));
  EXPECT_TRUE(RoundsTo(t.actualSteamRate, 39.4));
  EXPECT_TRUE(rig.rec.faults.empty());
}

TEST(CalculateTurbine, ServesHotKeysBeforeEveryStep) {
  TurbineRig rig(600, 700, 150, 60);
  rig.Calculate();
  // Inlet, outlet saturation, two searches (start twice, then per trial evaluate and test,
  // plus a move after each failed test), three steps between them, two steam rates.
  const int searches = (2 + 6 * 2 + 5) + (2 + 5 * 2 + 4);
  EXPECT_EQ(rig.rec.served, 1 + 1 + searches + 3 + 2);
}

TEST(CalculateTurbine, RepeatedSaturatedInletRunsAsSuperheatedAtTsat) {
  TurbineRig rig(600, 0, 150, 60);
  rig.Calculate();
  const TurbineCase first = rig.turbine;
  rig.Calculate();
  const TurbineCase& second = rig.turbine;
  EXPECT_EQ(second.inletTemperature, first.inletTemperature);
  const SuperheatState inlet =
      SuperheatProperties(FahrenheitToKelvin(first.inletTemperature), PsiaToAtm(600));
  EXPECT_EQ(second.inletEnthalpy, inlet.h);
  EXPECT_EQ(second.inletEntropy, inlet.s);
  EXPECT_NE(second.theoreticalSteamRate, first.theoreticalSteamRate);
  EXPECT_NE(second.actualSteamRate, first.actualSteamRate);
  // Only the fourth significant digit moves.
  EXPECT_TRUE(RoundsTo(second.theoreticalSteamRate, first.theoreticalSteamRate, 3));
  EXPECT_TRUE(RoundsTo(second.actualSteamRate, first.actualSteamRate, 3));
  EXPECT_FALSE(RoundsTo(second.theoreticalSteamRate, first.theoreticalSteamRate, 4) &&
               RoundsTo(second.actualSteamRate, first.actualSteamRate, 4));
}

struct EfficiencyCase {
  double p1, t1, p2;
};

class Efficiency : public ::testing::TestWithParam<EfficiencyCase> {};

// Efficiency 100 ends at the isentropic point, 50 halfway to it, in both branches.
TEST_P(Efficiency, PlacesTheActualEndBetweenInletAndIsentropicEnd) {
  const EfficiencyCase& c = GetParam();
  TurbineRig full(c.p1, c.t1, c.p2, 100);
  full.Calculate();
  EXPECT_EQ(full.turbine.theoreticalSteamRate, full.turbine.actualSteamRate);
  const double h1 = full.turbine.inletEnthalpy, h2s = full.turbine.outletEnthalpy;
  TurbineRig half(c.p1, c.t1, c.p2, 50);
  half.Calculate();
  EXPECT_DOUBLE_EQ(half.turbine.outletEnthalpy, (h1 + h2s) / 2);
  EXPECT_NEAR(half.turbine.actualSteamRate / half.turbine.theoreticalSteamRate, 2.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(WetAndSuperheatedEnds, Efficiency,
                         ::testing::Values(EfficiencyCase{600, 0, 150},
                                           EfficiencyCase{600, 700, 150}));

TEST(CalculateTurbine, OutletEntropyEqualToInletTakesTheWetBranchWithFullQuality) {
  // 600 psia saturated to 600 psia: sg2 = s1 and no enthalpy drop, so both steam rates fault.
  TurbineRig rig(600, 0, 600, 60);
  rig.turbine.theoreticalSteamRate = 11;
  rig.turbine.actualSteamRate = 22;
  rig.Calculate();
  const TurbineCase& t = rig.turbine;
  EXPECT_EQ(t.outletSaturation.sg, t.inletEntropy);
  EXPECT_EQ(t.outletEnthalpy, t.inletEnthalpy);
  EXPECT_EQ(t.outletQuality, 1.0);
  EXPECT_EQ(t.outletTemperature, t.outletSaturation.tSat);
  EXPECT_EQ(t.entropySearchEvaluations, 0);
  // The faulted steps commit nothing and are each reported once, with their own location.
  ASSERT_EQ(rig.rec.faults.size(), 2u);
  EXPECT_EQ(rig.rec.faults[0].first, error_code::kDivisionByZero);
  EXPECT_EQ(rig.rec.faults[1].first, error_code::kDivisionByZero);
  EXPECT_NE(rig.rec.faults[0].second, rig.rec.faults[1].second);
  EXPECT_EQ(t.actualSteamRate, 22);
  EXPECT_EQ(t.theoreticalSteamRate, 11);
}

TEST(CalculateTurbine, WetIsentropicEndWithSuperheatedActualEndTakesTheWholeSuperheatedBranch) {
  TurbineRig rig(600, 0, 150, 5);
  rig.Calculate();
  const TurbineCase& t = rig.turbine;
  ASSERT_GE(t.outletSaturation.sg, t.inletEntropy);  // isentropic end is wet
  EXPECT_GT(t.outletEnthalpy, t.outletSaturation.hg);
  EXPECT_GT(t.entropySearchEvaluations, 0);  // a fresh entropy search for T2s
  EXPECT_GT(t.enthalpySearchEvaluations, 0);
  EXPECT_EQ(t.outletQuality, 1.0);
  EXPECT_GT(t.outletTemperature, t.outletSaturation.tSat);
  // The isentropic enthalpy is the superheated one, not the wet mixture's.
  const SaturationState out = t.outletSaturation;
  const double x2s = (t.inletEntropy - out.sf) / (out.sg - out.sf);
  const double wetH2s = x2s * out.hg + out.hf * (1 - x2s);
  EXPECT_NE(t.theoreticalSteamRate, 3413 / (t.inletEnthalpy - wetH2s));
  EXPECT_TRUE(rig.rec.faults.empty());
}

TEST(CalculateTurbine, SearchThatCannotConvergeStopsAfterSixtyHalvingsAndIsRecorded) {
  // 1200 F at 100 psia expanded to 50 psia: the actual end lies above the 1000 F ceiling.
  TurbineRig rig(100, 1200, 50, 60);
  rig.Calculate();
  const TurbineCase& t = rig.turbine;
  EXPECT_FALSE(t.entropySearchUnconverged);
  EXPECT_TRUE(t.enthalpySearchUnconverged);
  EXPECT_EQ(t.enthalpySearchEvaluations, kMaxSearchHalvings + 1);
  // The value kept is where the search stopped, against the ceiling.
  EXPECT_LE(t.outletTemperature, 1000.0);
  EXPECT_GT(t.outletTemperature, 999.999);
  EXPECT_DOUBLE_EQ(t.actualSteamRate, 3413 / (t.inletEnthalpy - t.outletEnthalpy));
  EXPECT_TRUE(rig.rec.faults.empty());
}

TEST(SearchOutletTemperature, TargetMetAtSaturationTakesOneEvaluation) {
  TurbineRig rig(600, 700, 150, 60);
  rig.turbine.outletSaturation = rig.Sat(150);
  const double tSat = rig.turbine.outletSaturation.tSat;
  const double target = TemperatureOf(tSat, 150, SearchQuantity::kEnthalpy);
  const SearchOutcome outcome =
      SearchOutletTemperature(rig.turbine, target, SearchQuantity::kEnthalpy, 30, rig.rec.runner);
  EXPECT_TRUE(outcome.converged);
  EXPECT_EQ(outcome.evaluations, 1);
  EXPECT_EQ(rig.turbine.outletTemperature, tSat);
}

TEST(SearchOutletTemperature, ZeroTargetFaultsAtItsFirstTestWithOneReport) {
  TurbineRig rig(600, 700, 150, 60);
  rig.turbine.outletSaturation = rig.Sat(150);
  const SearchOutcome outcome =
      SearchOutletTemperature(rig.turbine, 0.0, SearchQuantity::kEntropy, 10, rig.rec.runner);
  EXPECT_FALSE(outcome.converged);
  EXPECT_EQ(outcome.evaluations, 1);
  ASSERT_EQ(rig.rec.faults.size(), 1u);
  EXPECT_EQ(rig.rec.faults[0], std::make_pair(error_code::kDivisionByZero, 12));
}

TEST(CalculateTurbine, NonPositiveOutletPressureFaultsThroughTheRunner) {
  TurbineRig rig(600, 700, 0, 60);
  rig.turbine.outletSaturation.tSat = 123;
  rig.Calculate();
  ASSERT_FALSE(rig.rec.faults.empty());
  EXPECT_EQ(rig.rec.faults[0], std::make_pair(error_code::kDivisionByZero, 3));
  EXPECT_EQ(rig.turbine.outletSaturation.tSat, 123);  // the faulted step committed nothing
  EXPECT_FALSE(std::isnan(rig.turbine.outletTemperature));
  EXPECT_FALSE(std::isnan(rig.turbine.actualSteamRate));
}

}  // namespace
}  // namespace vaprix::testing
