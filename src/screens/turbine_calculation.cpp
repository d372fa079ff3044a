// The turbine relations and the two temperature searches. Each step runs through the step
// runner, so a faulting step commits nothing and the calculation goes on with the next one.
#include "screens/turbine_calculation.h"

#include <cmath>

#include "steam/superheat.h"

namespace vaprix {
namespace {

// Each number names its step in the error window. A search takes its number and the next three:
// start, trial evaluation, tolerance test, move.
enum Step : int {
  kSaturatedInlet = 1,
  kSuperheatedInlet = 2,
  kOutletSaturation = 3,
  kIsentropicWetQuality = 4,
  kIsentropicWetEnthalpy = 5,
  kWetOutletEnthalpy = 6,
  kWetOutletQuality = 7,
  kWetOutletTemperature = 8,
  kEntropySearch = 10,
  kSuperheatedQuality = 20,
  kIsentropicSuperheatedEnthalpy = 21,
  kSuperheatedOutletEnthalpy = 22,
  kEnthalpySearch = 30,
  kActualSteamRate = 40,
  kTheoreticalSteamRate = 41,
};

constexpr double kPercent = 0.01;

double Sign(double x) {
  return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

SuperheatState SuperheatAt(double tF, double pPsia) {
  return SuperheatProperties(FahrenheitToKelvin(tF), PsiaToAtm(pPsia));
}

// h1 - eta (h1 - h2s): the actual end enthalpy for the expansion efficiency.
double ActualEndEnthalpy(const TurbineCase& t, double h2s) {
  const double eta = t.expansionEfficiency * kPercent;
  return t.inletEnthalpy - eta * (t.inletEnthalpy - h2s);
}

}  // namespace

SearchOutcome SearchOutletTemperature(TurbineCase& turbine, double target, SearchQuantity quantity,
                                      int location, const StepRunner& runner) {
  SearchOutcome outcome;
  double& T = turbine.outletTemperature;
  const double tSat = turbine.outletSaturation.tSat;
  double searchStep = 0;
  if (!runner.Run(location, T, [&] { return tSat; })) return outcome;
  if (!runner.Run(location, searchStep, [&] { return kSearchCeilingF - tSat; })) return outcome;
  for (int halvings = 0;; ++halvings) {
    double compared = 0;
    ++outcome.evaluations;
    const bool evaluated = runner.Run(location + 1, compared, [&] {
      const SuperheatState state = SuperheatAt(T, turbine.outletPressure);
      return quantity == SearchQuantity::kEntropy ? state.s : state.h;
    });
    if (!evaluated) return outcome;
    bool met = false;
    if (!runner.Run(location + 2, met,
                    [&] { return std::fabs((target - compared) / target) < kSearchTolerance; })) {
      return outcome;
    }
    if (met) {
      outcome.converged = true;
      return outcome;
    }
    if (halvings == kMaxSearchHalvings) return outcome;
    searchStep = searchStep * 0.5;
    runner.Run(location + 3, T, [&] { return T + searchStep * Sign(target - compared); });
  }
}

void CalculateTurbine(TurbineCase& t, const SteamCoefficients& table, const StepRunner& runner) {
  t.entropySearchUnconverged = t.enthalpySearchUnconverged = false;
  t.entropySearchEvaluations = t.enthalpySearchEvaluations = 0;

  // Inlet state.
  if (t.inletTemperature == 0) {
    SaturationState inlet;
    if (runner.Run(kSaturatedInlet, inlet,
                   [&] { return SaturationProperties(table, t.inletPressure); })) {
      t.inletEnthalpy = inlet.hg;
      t.inletEntropy = inlet.sg;
      t.inletTemperature = inlet.tSat;
    }
  } else {
    SuperheatState inlet;
    if (runner.Run(kSuperheatedInlet, inlet,
                   [&] { return SuperheatAt(t.inletTemperature, t.inletPressure); })) {
      t.inletEnthalpy = inlet.h;
      t.inletEntropy = inlet.s;
    }
  }

  runner.Run(kOutletSaturation, t.outletSaturation,
             [&] { return SaturationProperties(table, t.outletPressure); });
  const SaturationState& out = t.outletSaturation;

  double h2s = 0;  // isentropic end enthalpy, from whichever branch computed it last
  bool superheatedEnd = out.sg < t.inletEntropy;
  if (!superheatedEnd) {
    double x2s = 0;
    runner.Run(kIsentropicWetQuality, x2s,
               [&] { return (t.inletEntropy - out.sf) / (out.sg - out.sf); });
    runner.Run(kIsentropicWetEnthalpy, h2s, [&] { return x2s * out.hg + out.hf * (1 - x2s); });
    runner.Run(kWetOutletEnthalpy, t.outletEnthalpy, [&] { return ActualEndEnthalpy(t, h2s); });
    if (out.hg >= t.outletEnthalpy) {
      runner.Run(kWetOutletQuality, t.outletQuality,
                 [&] { return (t.outletEnthalpy - out.hf) / (out.hg - out.hf); });
      runner.Run(kWetOutletTemperature, t.outletTemperature, [&] { return out.tSat; });
    } else {
      superheatedEnd = true;  // the actual end lies above hg2: the whole superheated branch runs
    }
  }

  if (superheatedEnd) {
    const SearchOutcome entropy = SearchOutletTemperature(
        t, t.inletEntropy, SearchQuantity::kEntropy, kEntropySearch, runner);
    t.entropySearchUnconverged = !entropy.converged;
    t.entropySearchEvaluations = entropy.evaluations;
    const double t2s = t.outletTemperature;
    runner.Run(kSuperheatedQuality, t.outletQuality, [] { return 1.0; });
    runner.Run(kIsentropicSuperheatedEnthalpy, h2s,
               [&] { return SuperheatAt(t2s, t.outletPressure).h; });
    runner.Run(kSuperheatedOutletEnthalpy, t.outletEnthalpy,
               [&] { return ActualEndEnthalpy(t, h2s); });
    const SearchOutcome enthalpy = SearchOutletTemperature(
        t, t.outletEnthalpy, SearchQuantity::kEnthalpy, kEnthalpySearch, runner);
    t.enthalpySearchUnconverged = !enthalpy.converged;
    t.enthalpySearchEvaluations = enthalpy.evaluations;
  }

  runner.Run(kActualSteamRate, t.actualSteamRate,
             [&] { return kBtuPerKilowattHour / (t.inletEnthalpy - t.outletEnthalpy); });
  runner.Run(kTheoreticalSteamRate, t.theoreticalSteamRate,
             [&] { return kBtuPerKilowattHour / (t.inletEnthalpy - h2s); });
}

}  // namespace vaprix
