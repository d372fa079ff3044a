#!/usr/bin/python3
"""Accuracy report of the steam property model against IAPWS-IF97 (Debian's python3-iapws).

The model's values come from the program's own code through build/tools/steam_table, so the
report describes exactly what VAPRIX computes: the saturation fits, the superheated equation and
the turbine cases with the warnings of their results windows. Writes docs/accuracy.md and
docs/accuracy.png. With --check it writes nothing and fails (status 1) when a limit that the
program states in src/steam/model_limits.h no longer matches the measurements, or when a turbine
case of the grid is off without a warning.

Usage: /usr/bin/python3 tools/accuracy.py [--tool PATH] [--out DIR] [--check]
"""
import argparse
import math
import os
import re
import subprocess

import sys

from iapws import IAPWS97

import turbine_accuracy

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Unit conversions to the program's US customary units.
MPA_PER_PSI = 0.006894757293168361
KJKG_PER_BTULB = 2.326
KJKGK_PER_BTULBR = 4.1868
FT3LB_PER_M3KG = 16.018463373960138

SAT_FIELDS = ["tSat", "vf", "vg", "hf", "hg", "sf", "sg"]
SUP_FIELDS = ["v", "h", "s"]
P_MIN, P_MAX = 0.1, 3200.0  # [psia] grid of the report; 3200 lies just below the critical point
T_MAX = 1500.0              # [F]
REL_LIMIT = 1.0             # [%] agreement asked of every property
TSAT_LIMIT = 5.0            # [F] agreement asked of the saturation temperature


def f_to_k(t):
    return (t - 32.0) / 1.8 + 273.15


def k_to_f(k):
    return (k - 273.15) * 1.8 + 32.0


class Model:
    """The program's model, queried through the steam_table tool in one batch per call."""

    def __init__(self, tool):
        self.tool = tool

    def _ask(self, lines):
        text = "".join(line + "\n" for line in lines)
        out = subprocess.run([self.tool], input=text, capture_output=True, text=True, check=True)
        return [[float(x) for x in row.split()] for row in out.stdout.splitlines()]

    def saturation(self, pressures):
        return [dict(zip(SAT_FIELDS, r)) for r in self._ask([f"sat {p!r}" for p in pressures])]

    def row(self, row, pressures):
        return [r[0] for r in self._ask([f"row {row} {p!r}" for p in pressures])]

    def superheat(self, states):
        rows = self._ask([f"sup {t!r} {p!r}" for t, p in states])
        return [dict(zip(SUP_FIELDS, r)) for r in rows]


def if97_saturation(p):
    liquid, vapour = IAPWS97(P=p * MPA_PER_PSI, x=0), IAPWS97(P=p * MPA_PER_PSI, x=1)
    return {
        "tSat": k_to_f(vapour.T),
        "vf": liquid.v * FT3LB_PER_M3KG, "vg": vapour.v * FT3LB_PER_M3KG,
        "hf": liquid.h / KJKG_PER_BTULB, "hg": vapour.h / KJKG_PER_BTULB,
        "sf": liquid.s / KJKGK_PER_BTULBR, "sg": vapour.s / KJKGK_PER_BTULBR,
    }


def if97_superheat(t, p):
    st = IAPWS97(P=p * MPA_PER_PSI, T=f_to_k(t))
    return {"v": st.v * FT3LB_PER_M3KG, "h": st.h / KJKG_PER_BTULB, "s": st.s / KJKGK_PER_BTULBR}


def rel(model, ref):
    return 100.0 * (model - ref) / ref


def sat_deviations(model_state, ref_state):
    d = {"tSat": model_state["tSat"] - ref_state["tSat"]}
    for f in SAT_FIELDS[1:]:
        d[f] = rel(model_state[f], ref_state[f])
    return d


def sat_ok(d):
    return abs(d["tSat"]) <= TSAT_LIMIT and all(abs(d[f]) <= REL_LIMIT for f in SAT_FIELDS[1:])


def log_grid(lo, hi, n):
    return [lo * (hi / lo) ** (i / (n - 1)) for i in range(n)]


def saturation_range(model):
    """The widest interval of pressures around 1 atm in which every saturation property but vg
    agrees, and the stretches inside it where vg alone does not."""
    grid = log_grid(P_MIN, P_MAX, 2400)
    devs = [sat_deviations(m, if97_saturation(p)) for p, m in zip(grid, model.saturation(grid))]
    ok = [abs(d["tSat"]) <= TSAT_LIMIT and
          all(abs(d[f]) <= REL_LIMIT for f in SAT_FIELDS[1:] if f != "vg") for d in devs]
    centre = min(range(len(grid)), key=lambda i: abs(grid[i] - 14.696))
    lo = hi = centre
    while lo > 0 and ok[lo - 1]:
        lo -= 1
    while hi < len(grid) - 1 and ok[hi + 1]:
        hi += 1
    bands, start, worst = [], None, 0.0
    for i in range(lo, hi + 2):
        bad = i <= hi and abs(devs[i]["vg"]) > REL_LIMIT
        if bad:
            start = grid[i] if start is None else start
            worst = max(worst, abs(devs[i]["vg"]))
        elif start is not None:
            bands.append((start, grid[i - 1], worst))
            start, worst = None, 0.0
    return grid[lo], grid[hi], bands


def superheat_need(model, p, superheats):
    """Least superheat [F] above the IF97 saturation temperature from which v, h and s agree
    within the limit all the way to T_MAX, and the worst deviation there."""
    t_sat = if97_saturation(p)["tSat"]
    temps = [t_sat + d for d in superheats if t_sat + d <= T_MAX]
    states = [(t, p) for t in temps]
    worst = [max(abs(rel(m[f], r[f])) for f in SUP_FIELDS)
             for m, r in zip(model.superheat(states), (if97_superheat(t, p) for t in temps))]
    need = 0.0
    for i in range(len(temps) - 1, -1, -1):
        if worst[i] > REL_LIMIT:
            need = temps[i + 1] - t_sat if i + 1 < len(temps) else math.inf
            break
    return need, worst


def nice_up(x, digits=2):
    """Rounds up to a few significant digits: a conservative lower limit."""
    e = 10 ** (math.floor(math.log10(x)) - digits + 1)
    return round(math.ceil(x / e - 1e-9) * e, 12)


def nice_down(x, digits=2):
    """Rounds down to a few significant digits: a conservative upper limit."""
    e = 10 ** (math.floor(math.log10(x)) - digits + 1)
    return round(math.floor(x / e + 1e-9) * e, 12)


def read_limits():
    """The named constants of src/steam/model_limits.h, and its tables as lists of pairs."""
    path = os.path.join(ROOT, "src", "steam", "model_limits.h")
    text = open(path).read() if os.path.exists(path) else ""
    found = {name: float(value) for name, value in
             re.findall(r"constexpr double (k\w+) = ([-0-9.eE]+);", text)}
    tables = {}
    for name, body in re.findall(r"constexpr \w+ (k\w+)\[\] = \{(.*?)\};", text, re.S):
        tables[name] = [(float(a), float(b)) for a, b in
                        re.findall(r"\{([-0-9.eE]+), ([-0-9.eE]+)\}", body)]
    return found, tables


def fmt(x, digits=4):
    return f"{x:.{digits}g}"


def measure_saturation(model):
    table_p = [0.1, 0.2, 0.5, 0.7, 1, 2, 5, 14.696, 50, 100, 199.999, 200, 400, 600, 1000,
               1500, 1650, 2000, 2500, 3000, 3200]
    rows = []
    for p, m in zip(table_p, model.saturation(table_p)):
        ref = if97_saturation(p)
        rows.append((p, m, ref, sat_deviations(m, ref)))
    curve_p = log_grid(P_MIN, P_MAX, 300)
    curve = [sat_deviations(m, if97_saturation(p))
             for p, m in zip(curve_p, model.saturation(curve_p))]
    old_vg = [rel(v, if97_saturation(p)["vg"]) for p, v in zip(curve_p, model.row(4, curve_p))]
    lo, hi, vg_bands = saturation_range(model)
    vg_band = (nice_down(min(b[0] for b in vg_bands), 3), nice_up(max(b[1] for b in vg_bands), 3),
               max(b[2] for b in vg_bands)) if vg_bands else None
    return {"rows": rows, "curve_p": curve_p, "curve": curve, "old_vg": old_vg, "lo": lo,
            "hi": hi, "lo_limit": nice_up(lo), "hi_limit": nice_down(hi, 3),
            "vg_bands": vg_bands, "vg_band": vg_band}


def measure_superheat(model):
    offsets = [0.01, 0.5, 1, 2, 5, 10, 15, 20, 25, 30, 40, 50, 60, 75, 100, 150, 200, 300, 400,
               500, 600, 800, 1000, 1200, 1400]
    sup_p = log_grid(P_MIN, P_MAX, 120)
    needs = [superheat_need(model, p, offsets)[0] for p in sup_p]
    any_t = P_MIN
    for p, need in zip(sup_p, needs):
        if need > 0:
            break
        any_t = p
    table_p = [0.1, 1, 14.696, 100, 600, 1000, 1500, 1700, 2000, 2500, 3000, 3200]
    cols = [1, 10, 25, 50, 100, 250, 500]
    rows = []
    for p in table_p:
        t_sat = if97_saturation(p)["tSat"]
        temps = [t_sat + d for d in cols] + [1000.0, T_MAX]
        cells = []
        for t, m in zip(temps, model.superheat([(t, p) for t in temps])):
            if t > T_MAX:
                cells.append(None)
                continue
            r = if97_superheat(t, p)
            cells.append({f: rel(m[f], r[f]) for f in SUP_FIELDS})
        rows.append((p, t_sat, cells))
    return {"any_t": any_t, "any_t_limit": nice_down(any_t, 3),
            "need_limit": math.ceil(max(needs) / 5) * 5, "rows": rows, "cols": cols}


def stated_limits(sat, sup):
    """Every scalar limit of src/steam/model_limits.h as the measurements give it."""
    vg = sat["vg_band"]
    return {
        "kSaturationFitMinPsia": sat["lo_limit"],
        "kSaturationFitMaxPsia": sat["hi_limit"],
        "kVgExcessMinPsia": vg[0] if vg else math.nan,
        "kVgExcessMaxPsia": vg[1] if vg else math.nan,
        "kVgExcessPercent": math.ceil(vg[2] * 10) / 10 if vg else math.nan,
        "kSuperheatAnyTemperatureMaxPsia": sup["any_t_limit"],
        "kSuperheatMinSuperheatF": sup["need_limit"],
        "kModelMinPressurePsia": P_MIN,
        "kModelMaxPressurePsia": P_MAX,
        "kModelMaxTemperatureF": T_MAX,
        "kSaturationAtFitMinF": math.ceil(if97_saturation(sat["lo_limit"])["tSat"] * 10) / 10,
    }


def saturation_bound_failures(tables):
    """Knots of kSaturationUpperBounds below IAPWS-IF97's saturation temperature."""
    failures = []
    for p, t in tables.get("kSaturationUpperBounds", []):
        true_t = if97_saturation(p)["tSat"]
        if t < true_t:
            failures.append(f"kSaturationUpperBounds at {p:g} psia: {t:g} F below {true_t:.2f} F")
    return failures


def draw_chart(sat, sup, model, turbine_results, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, axes = plt.subplots(4, 1, figsize=(9, 14.5))
    curve_p, curve = sat["curve_p"], sat["curve"]
    fit_label = f"fitted range, {fmt(sat['lo_limit'])} to {fmt(sat['hi_limit'])} psia"
    ax = axes[0]
    for f in SAT_FIELDS[1:]:
        ax.plot(curve_p, [d[f] for d in curve], label=f)
    ax.plot(curve_p, sat["old_vg"], "k:", label="vg from row 4 (fit for p >= 200)")
    ax.axhspan(-REL_LIMIT, REL_LIMIT, color="0.9", label=f"within {REL_LIMIT:g} %")
    ax.set_ylim(-5, 5)
    ax.set_ylabel("deviation [%]")
    ax.set_title("Saturation properties: model minus IAPWS-IF97")
    ax = axes[1]
    ax.plot(curve_p, [d["tSat"] for d in curve], label="tSat")
    ax.axhspan(-TSAT_LIMIT, TSAT_LIMIT, color="0.9", label=f"within {TSAT_LIMIT:g} F")
    ax.set_ylim(-30, 30)
    ax.set_ylabel("deviation [F]")
    ax.set_title("Saturation temperature: model minus IAPWS-IF97")
    for a in axes[:2]:
        a.axvline(sat["lo_limit"], color="g", ls="--", label=fit_label)
        a.axvline(sat["hi_limit"], color="g", ls="--")
        a.legend(ncol=4, fontsize=7, loc="lower left")
    ax = axes[2]
    for d in [1, 10, 50, 200]:
        pts = [(if97_saturation(p)["tSat"] + d, p) for p in curve_p]
        pts = [(t, p) for t, p in pts if t <= T_MAX]
        worst = [max((rel(m[f], r[f]) for f in SUP_FIELDS), key=abs)
                 for m, r in zip(model.superheat(pts), (if97_superheat(t, p) for t, p in pts))]
        ax.plot([p for _, p in pts], worst, label=f"{d} F above saturation")
    for t in [1000.0, T_MAX]:
        ms = model.superheat([(t, p) for p in curve_p])
        ax.plot(curve_p, [max((rel(m[f], if97_superheat(t, p)[f]) for f in SUP_FIELDS), key=abs)
                          for m, p in zip(ms, curve_p)], label=f"{t:.0f} F")
    ax.axhspan(-REL_LIMIT, REL_LIMIT, color="0.9", label=f"within {REL_LIMIT:g} %")
    ax.axvline(sup["any_t_limit"], color="g", ls="--",
               label=f"any superheat up to {fmt(sup['any_t_limit'])} psia")
    ax.set_ylim(-5, 10)
    ax.set_ylabel("largest deviation of v, h, s [%]")
    ax.set_title("Superheated steam: model minus IAPWS-IF97")
    ax.legend(fontsize=7, loc="upper left")
    for a in axes[:3]:
        a.set_xscale("log")
        a.set_xlabel("pressure [psia]")
    ax = axes[3]
    for warned, colour, label in [(False, "tab:blue", "no warning"), (True, "tab:red", "warned")]:
        pts = [(r["ref"]["drop"], max(r["dev"]["theoretical"], r["dev"]["actual"], key=abs))
               for r in turbine_results if r["warned"] == warned and r["case"][2] < r["case"][0]
               and not math.isnan(r["dev"]["actual"])]
        ax.scatter([p[0] for p in pts], [p[1] for p in pts], s=8, color=colour, zorder=3,
                   label=f"turbine case, {label}")
    ax.axhspan(-REL_LIMIT, REL_LIMIT, color="0.9", label=f"within {REL_LIMIT:g} %")
    ax.set_ylim(-8, 8)
    ax.set_xscale("log")
    ax.set_xlabel("isentropic enthalpy drop, IAPWS-IF97 [BTU/lb]")
    ax.set_ylabel("larger steam-rate deviation [%]")
    ax.set_title("Turbine cases: model minus IAPWS-IF97")
    ax.legend(fontsize=7, loc="upper right")
    for a in axes:
        a.grid(True, which="both", alpha=0.3)
    fig.tight_layout()
    fig.savefig(path, dpi=90)


def report(sat, sup, stated, limits, model, turbine_md):
    md = []
    w = md.append
    vg_band, vg_bands = sat["vg_band"], sat["vg_bands"]
    w("# Accuracy of the steam property model")
    w("")
    w("Made by `tools/accuracy.py`, which asks the program's own model (through "
      "`build/tools/steam_table`) and IAPWS-IF97 (python3-iapws) for the same states and "
      "compares them in the program's units: psia, F, ft3/lb, BTU/lb, BTU/(lb R). IAPWS-IF97 "
      "values are converted with 1 BTU/lb = 2.326 kJ/kg, 1 BTU/(lb R) = 4.1868 kJ/(kg K), "
      "1 ft3/lb = 0.062428 m3/kg. Deviations are model minus IAPWS-IF97, in % of the IAPWS-IF97 "
      "value, except the saturation temperature, in F. Saturation rows compare with IAPWS-IF97 at "
      "the same pressure; superheated rows are placed at a superheat above the IAPWS-IF97 "
      "saturation temperature. `make accuracy` writes this page anew; `make test` runs the same "
      "comparison as a check.")
    w("")
    w("![Deviations against pressure, and of the turbine cases](accuracy.png)")
    w("")
    w("## Limits")
    w("")
    w(f"- Saturation: from **{fmt(sat['lo_limit'])} to {fmt(sat['hi_limit'])} psia** every "
      f"saturation property lies within {REL_LIMIT:g} % of IAPWS-IF97 and the saturation "
      f"temperature within {TSAT_LIMIT:g} F (found on a fine grid: {fmt(sat['lo'])} to "
      f"{fmt(sat['hi'])} psia). Below it the liquid enthalpy and entropy, small numbers near the "
      "freezing point, go first; above it the saturation temperature, whose fit turns back near "
      "the critical point.")
    if vg_band:
        w(f"- Except `vg` from **{fmt(vg_band[0])} to {fmt(vg_band[1])} psia**, where the "
          f"low-pressure fit (row 3), used for every pressure below 200 psia, lies up to "
          f"{vg_band[2]:.2f} % above IAPWS-IF97 (found: " +
          ", ".join(f"{fmt(a)} to {fmt(b)} psia" for a, b, _ in vg_bands) +
          "). Row 4 would stay within 0.4 % there; the two fits cross near 146 psia.")
    w(f"- Superheated steam: v, h and s lie within {REL_LIMIT:g} % of IAPWS-IF97 at every "
      f"temperature from saturation to {T_MAX:g} F for pressures up to "
      f"**{fmt(sup['any_t_limit'])} psia** (found: {fmt(sup['any_t'])} psia); up to {P_MAX:g} psia "
      f"they do so from **{fmt(sup['need_limit'])} F above saturation**. Closer to saturation at "
      "high pressure the volume goes first, as the equation lacks its twelfth-power term.")
    w(f"- The comparison covers {P_MIN:g} to {P_MAX:g} psia and up to {T_MAX:g} F; nothing is "
      "claimed outside it.")
    w("- Turbine cases: see the last section.")
    w("")
    w("The same limits are named constants in `src/steam/model_limits.h`:")
    w("")
    w("| Constant | Report | In the code |")
    w("|---|---|---|")
    for name, value in stated.items():
        code = limits.get(name)
        mark = fmt(code) if code is not None else "missing"
        if code is not None and abs(code - value) > 1e-9 * max(1.0, abs(value)):
            mark += " (differs)"
        w(f"| `{name}` | {fmt(value)} | {mark} |")
    w("")
    w("Above 1460 psia the results windows judge superheat against `kSaturationUpperBounds`, "
      "IAPWS-IF97's saturation temperature at every 100 psia rounded up, as the fits cannot "
      "give it closely enough there.")
    w("")
    w("## Saturation properties")
    w("")
    w("Model value, with its deviation from IAPWS-IF97 below it in each cell.")
    w("")
    w("| p [psia] | tSat [F] | vf | vg | hf | hg | sf | sg |")
    w("|---|---|---|---|---|---|---|---|")
    for p, m, ref, d in sat["rows"]:
        cells = [f"{fmt(m['tSat'], 5)}<br>{d['tSat']:+.2f} F"]
        cells += [f"{fmt(m[f], 5)}<br>{d[f]:+.2f} %" for f in SAT_FIELDS[1:]]
        w(f"| {p:g} | " + " | ".join(cells) + " |")
    w("")
    w("`vg` below 200 psia comes from row 3 of the coefficient table at every pressure; row 4, "
      "the fit for 200 psia and up, would be far off at low pressure:")
    w("")
    w("| p [psia] | IAPWS-IF97 vg | row 3 (used) | row 4 |")
    w("|---|---|---|---|")
    low_p = [0.1, 0.5, 0.7, 1, 1.5, 5]
    for p, r3, r4 in zip(low_p, model.row(3, low_p), model.row(4, low_p)):
        ref = if97_saturation(p)["vg"]
        w(f"| {p:g} | {fmt(ref, 5)} | {fmt(r3, 5)} ({rel(r3, ref):+.2f} %) | "
          f"{fmt(r4, 5)} ({rel(r4, ref):+.1f} %) |")
    w("")
    w("## Superheated steam")
    w("")
    w("Deviation of v / h / s in %, at a superheat above the IAPWS-IF97 saturation temperature "
      "and at two fixed temperatures.")
    w("")
    heads = [f"+{d} F" for d in sup["cols"]] + ["1000 F", f"{T_MAX:.0f} F"]
    w("| p [psia] | tSat IF97 [F] | " + " | ".join(heads) + " |")
    w("|---|---|" + "---|" * len(heads))
    for p, t_sat, cells in sup["rows"]:
        text = ["" if c is None else " / ".join(f"{c[f]:+.2f}" for f in SUP_FIELDS)
                for c in cells]
        w(f"| {p:g} | {t_sat:.1f} | " + " | ".join(text) + " |")
    w("")
    md += turbine_md
    return "\n".join(md)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--tool", default=os.path.join(ROOT, "build", "tools", "steam_table"))
    ap.add_argument("--out", default=os.path.join(ROOT, "docs"))
    ap.add_argument("--check", action="store_true",
                    help="write nothing; fail when a stated limit or a warning does not hold")
    args = ap.parse_args()
    model = Model(args.tool)

    sat = measure_saturation(model)
    sup = measure_superheat(model)
    stated = stated_limits(sat, sup)
    limits, tables = read_limits()
    turbine = turbine_accuracy.run_grid(args.tool)
    summary = turbine_accuracy.summary(turbine)
    measured, swept = turbine_accuracy.sweep_drop_errors(args.tool)
    code_tables = {"saturated": tables.get("kSaturatedInletDropErrors", []),
                   "superheated": tables.get("kSuperheatedInletDropErrors", [])}

    failures = []
    for name, value in stated.items():
        code = limits.get(name)
        if code is None or abs(code - value) > 1e-9 * max(1.0, abs(value)):
            failures.append(f"{name}: measured {value:g}, in the code {code}")
    failures += saturation_bound_failures(tables)
    failures += turbine_accuracy.check_drop_bounds(measured, code_tables)
    failures += [f"off without a warning: {turbine_accuracy.case_text(r['case'])} {r['dev']}"
                 for r in summary["offenders"]]

    if not args.check:
        os.makedirs(args.out, exist_ok=True)
        draw_chart(sat, sup, model, turbine, os.path.join(args.out, "accuracy.png"))
        turbine_md = turbine_accuracy.markdown(turbine, summary, measured, swept, code_tables)
        text = report(sat, sup, stated, limits, model, turbine_md)
        open(os.path.join(args.out, "accuracy.md"), "w").write(text)
    uw = summary["unwarned_worst"]
    print(f"turbine grid: {summary['cases']} cases, {summary['warned']} warn, "
          f"{summary['beyond']} off by more than the limits, {len(summary['offenders'])} of "
          f"them without a warning; largest deviation without a warning "
          f"{turbine_accuracy.worst(uw['dev']) if uw else 0:.3f} of its limit")
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
