// A computed case as columns.
#include "app/case_columns.h"

#include <cmath>

namespace vaprix::cli {

namespace {

constexpr std::string_view kSteamColumns[] = {
    "pressure_psia", "temperature_F", "state",      "tsat_F",      "vf_ft3_lb",
    "vg_ft3_lb",     "hf_btu_lb",     "hg_btu_lb",  "sf_btu_lb_R", "sg_btu_lb_R",
    "v_ft3_lb",      "h_btu_lb",      "s_btu_lb_R", "warning"};
constexpr std::string_view kTurbineColumns[] = {"inlet_pressure_psia",
                                                "inlet_temperature_F",
                                                "outlet_pressure_psia",
                                                "efficiency_pct",
                                                "inlet_enthalpy_btu_lb",
                                                "inlet_entropy_btu_lb_R",
                                                "outlet_temperature_F",
                                                "outlet_saturation_temperature_F",
                                                "outlet_enthalpy_btu_lb",
                                                "outlet_quality",
                                                "theoretical_steam_rate_lb_kwh",
                                                "actual_steam_rate_lb_kwh",
                                                "warning"};

constexpr std::string_view kWarningSeparator = " | ";

// A number when it is this case's own and finite, otherwise an empty column.
ColumnValue Number(double value, bool shown = true) {
  if (!shown || !std::isfinite(value)) return {};
  return {value, std::nullopt};
}

ColumnValue Text(std::string text) {
  if (text.empty()) return {};
  return {std::nullopt, std::move(text)};
}

ColumnValue Warnings(const std::vector<std::string>& warnings) {
  std::string text;
  for (const std::string& warning : warnings)
    text += (text.empty() ? "" : std::string(kWarningSeparator)) + warning;
  return Text(std::move(text));
}

}  // namespace

std::span<const std::string_view> ColumnNames(CaseKind kind) {
  if (kind == CaseKind::kSteam) return kSteamColumns;
  return kTurbineColumns;
}

std::vector<ColumnValue> SteamColumns(const SteamCase& steam,
                                      const std::vector<std::string>& warnings) {
  const bool saturated = steam.temperature == 0;
  const bool computed = !steam.fault;
  const SaturationState& sat = steam.saturation;
  const SuperheatState& sup = steam.superheat;
  // The temperature of the state: the saturation temperature for saturated steam.
  return {Number(steam.pressure),
          saturated ? Number(sat.tSat, computed) : Number(steam.temperature),
          Text(saturated ? "saturated" : "superheated"),
          Number(sat.tSat, saturated && computed),
          Number(sat.vf, saturated && computed),
          Number(sat.vg, saturated && computed),
          Number(sat.hf, saturated && computed),
          Number(sat.hg, saturated && computed),
          Number(sat.sf, saturated && computed),
          Number(sat.sg, saturated && computed),
          Number(sup.v, !saturated && computed),
          Number(sup.h, !saturated && computed),
          Number(sup.s, !saturated && computed),
          Warnings(warnings)};
}

std::vector<ColumnValue> TurbineColumns(const TurbineCase& t,
                                        const std::vector<std::string>& warnings) {
  using R = TurbineResult;
  return {Number(t.inletPressure),
          Number(t.inletTemperature, t.Shown(R::kInletTemperature)),
          Number(t.outletPressure),
          Number(t.expansionEfficiency),
          Number(t.inletEnthalpy, t.Shown(R::kInletEnthalpy)),
          Number(t.inletEntropy, t.Shown(R::kInletEntropy)),
          Number(t.outletTemperature, t.Shown(R::kOutletTemperature)),
          Number(t.outletSaturation.tSat, t.Shown(R::kOutletSaturationTemperature)),
          Number(t.outletEnthalpy, t.Shown(R::kOutletEnthalpy)),
          Number(t.outletQuality, t.Shown(R::kOutletQuality)),
          Number(t.theoreticalSteamRate, t.Shown(R::kTheoreticalSteamRate)),
          Number(t.actualSteamRate, t.Shown(R::kActualSteamRate)),
          Warnings(warnings)};
}

std::vector<ColumnValue> MessageColumns(CaseKind kind, const std::string& message) {
  std::vector<ColumnValue> columns(ColumnNames(kind).size());
  columns.back() = Text(message);
  return columns;
}

}  // namespace vaprix::cli
