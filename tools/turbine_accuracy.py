"""The turbine half of the accuracy report: the program's turbine cases against IAPWS-IF97.

A grid of 780 cases is computed through the program's own calculation (the steam_table tool's
"turbine" query, which gives the values and the warnings of the results window) and through
IAPWS-IF97 (python3-iapws). Every case whose steam rates or outlet quality are more than 1 %
off, or whose outlet temperature is more than 10 F off, must carry a warning; a denser sweep
measures how far an enthalpy drop can be off where no search enters it, which the program's
bounds (src/steam/model_limits.h) must cover.
"""
import math
import re
import statistics
import subprocess

from iapws import IAPWS97

MPA_PER_PSI = 0.006894757293168361
KJKG_PER_BTULB = 2.326
BTU_PER_KWH = 3413.0

RATE_LIMIT = 1.0  # [%] asked of both steam rates and of the outlet quality
T2_LIMIT = 10.0   # [F] asked of the outlet temperature

# The report's grid: 5 inlet pressures x 4 inlet states x 13 outlet pressures x 3 efficiencies.
GRID_P1 = [100, 300, 600, 1000, 1450]
GRID_SUPERHEAT = [None, 50, 200, 500]  # None: saturated inlet (inlet temperature 0)
GRID_P2 = [1, 2, 3, 5, 8, 14.7, 25, 40, 60, 100, 150, 200, 300]
GRID_ETA = [40, 70, 100]

# The sweep behind the drop bounds: inlet pressures every 25 psia to the tested limit.
SWEEP_STEP = 25
SWEEP_P2 = [1, 2, 3, 5, 8, 14.7, 25, 40, 60, 100, 150, 200, 300, 450, 600, 800, 1000, 1250,
            1500, 1650]
FIT_MAX = 1650.0          # [psia] highest saturated inlet of the sweep
ANY_SUPERHEAT_MAX = 1460  # [psia] above it only states with 50 F of superheat are swept
KNOT_STEP = 100           # [psia] the bounds' knots

TURBINE_FIELDS = ["T1", "h1", "s1", "tsat2", "T2", "h2", "x2", "theoretical", "actual",
                  "uncertainty", "entropy_evals", "enthalpy_evals", "warnings"]


def f_to_k(t):
    return (t - 32.0) / 1.8 + 273.15


def k_to_f(k):
    return (k - 273.15) * 1.8 + 32.0


def if97_tsat(p):
    return k_to_f(IAPWS97(P=p * MPA_PER_PSI, x=1).T)


def program_cases(tool, cases):
    """The program's results for (p1, t1, p2, efficiency) cases, nan where it shows dashes."""
    text = "".join(f"turbine {p1!r} {t1!r} {p2!r} {e!r}\n" for p1, t1, p2, e in cases)
    out = subprocess.run([tool], input=text, capture_output=True, text=True, check=True).stdout
    rows = []
    for line in out.splitlines():
        numbers, warning = line.split("\t")
        row = dict(zip(TURBINE_FIELDS, (float(x) for x in numbers.split())))
        row["warning"] = warning
        rows.append(row)
    return rows


def if97_case(p1, t1, p2, efficiency):
    """The same expansion through IAPWS-IF97: steam rates [lb/kWh], outlet T [F] and quality."""
    inlet = IAPWS97(P=p1 * MPA_PER_PSI, x=1) if t1 == 0 else IAPWS97(P=p1 * MPA_PER_PSI,
                                                                      T=f_to_k(t1))
    h2s = IAPWS97(P=p2 * MPA_PER_PSI, s=inlet.s).h
    h2 = inlet.h - efficiency / 100.0 * (inlet.h - h2s)
    outlet = IAPWS97(P=p2 * MPA_PER_PSI, h=h2)
    drop_s = (inlet.h - h2s) / KJKG_PER_BTULB
    drop = (inlet.h - h2) / KJKG_PER_BTULB
    return {
        "theoretical": BTU_PER_KWH / drop_s if drop_s else math.inf,
        "actual": BTU_PER_KWH / drop if drop else math.inf,
        "T2": k_to_f(outlet.T),
        "x2": outlet.x if outlet.region == 4 else 1.0,
        "drop": drop_s,
    }


def deviations(m, r):
    """Model minus IAPWS-IF97: rates and quality in %, the outlet temperature in F."""
    def rel(a, b):
        return 100.0 * (a - b) / b
    return {"theoretical": rel(m["theoretical"], r["theoretical"]),
            "actual": rel(m["actual"], r["actual"]),
            "T2": m["T2"] - r["T2"],
            "x2": rel(m["x2"], r["x2"])}


def beyond_limits(d):
    """Whether a case is off by more than the accuracy asked (a missing value counts)."""
    return (any(math.isnan(v) for v in d.values()) or abs(d["theoretical"]) > RATE_LIMIT or
            abs(d["actual"]) > RATE_LIMIT or abs(d["x2"]) > RATE_LIMIT or
            abs(d["T2"]) > T2_LIMIT)


def worst(d):
    """The largest deviation in units of its limit (1 = at the limit)."""
    return max(abs(d["theoretical"]) / RATE_LIMIT, abs(d["actual"]) / RATE_LIMIT,
               abs(d["x2"]) / RATE_LIMIT, abs(d["T2"]) / T2_LIMIT)


def grid_cases():
    cases = []
    for p1 in GRID_P1:
        t_sat = if97_tsat(p1)
        for superheat in GRID_SUPERHEAT:
            t1 = 0 if superheat is None else float(round(t_sat + superheat))
            for p2 in GRID_P2:
                for eta in GRID_ETA:
                    cases.append((p1, t1, p2, eta))
    return cases


def run_grid(tool):
    """Every grid case with the program's row, IAPWS-IF97's values and the deviations."""
    cases = grid_cases()
    results = []
    for case, m in zip(cases, program_cases(tool, cases)):
        ref = if97_case(*case)
        results.append({"case": case, "model": m, "ref": ref, "dev": deviations(m, ref),
                        "warned": m["warnings"] > 0})
    return results


def sweep_drop_errors(tool):
    """The largest error of the enthalpy drop [BTU/lb] where no entropy search runs, by knot
    (the inlet pressures above the knot before it up to the knot), for saturated and for
    superheated inlets."""
    cases = []
    for i in range(1, int(3200 / SWEEP_STEP) + 1):
        p1 = SWEEP_STEP * i
        t_sat = if97_tsat(p1)
        inlets = ([0.0] if p1 <= FIT_MAX else [])
        inlets += [float(round(t_sat + d)) for d in ([10] if p1 <= ANY_SUPERHEAT_MAX else [])]
        inlets += [float(round(t_sat + d)) for d in (50, 200, 500)]
        cases += [(p1, t1, p2, 100) for t1 in inlets for p2 in SWEEP_P2 if p2 < p1]
    measured = {"saturated": {}, "superheated": {}}
    for (p1, t1, p2, eta), m in zip(cases, program_cases(tool, cases)):
        if m["entropy_evals"] != 0 or math.isnan(m["theoretical"]):
            continue
        ref = if97_case(p1, t1, p2, eta)
        error = abs(BTU_PER_KWH / m["theoretical"] - ref["drop"])
        knot = math.ceil(p1 / KNOT_STEP) * KNOT_STEP
        kind = measured["saturated" if t1 == 0 else "superheated"]
        kind[knot] = max(kind.get(knot, 0.0), error)
    return measured, len(cases)


def check_drop_bounds(measured, code_tables):
    """The knots where the program's bound is below the measured error."""
    failures = []
    for kind, errors in measured.items():
        table = code_tables.get(kind, [])
        for knot, error in sorted(errors.items()):
            bound = next((b for p, b in table if knot <= p), table[-1][1] if table else 0.0)
            if bound < error:
                failures.append(f"{kind} inlet up to {knot} psia: bound {bound:g} BTU/lb, "
                                f"measured {error:.3f}")
    return failures


def summary(results):
    """Largest and median deviations over the expansions, the warned count and the cases
    beyond the limits that do not warn."""
    expansions = [r for r in results if r["case"][2] < r["case"][0]]
    stats = {}
    for key in ("theoretical", "actual", "T2", "x2"):
        values = [abs(r["dev"][key]) for r in expansions if not math.isnan(r["dev"][key])]
        unwarned = [abs(r["dev"][key]) for r in expansions
                    if not r["warned"] and not math.isnan(r["dev"][key])]
        stats[key] = (max(values), statistics.median(values), max(unwarned, default=0.0))
    unwarned_worst = max((r for r in results if not r["warned"]), key=lambda r: worst(r["dev"]),
                         default=None)
    offenders = [r for r in results if beyond_limits(r["dev"]) and not r["warned"]]
    return {
        "cases": len(results),
        "expansions": len(expansions),
        "warned": sum(r["warned"] for r in results),
        "beyond": sum(beyond_limits(r["dev"]) for r in results),
        "stats": stats,
        "unwarned_worst": unwarned_worst,
        "offenders": offenders,
    }


def first_warning_kinds(results):
    """How many cases show each kind of first warning (its text with the numbers left out)."""
    kinds = {}
    for r in results:
        text = re.sub(r" \(\+\d+\)$", "", r["model"]["warning"])
        if text:
            key = re.sub(r"-?\d[\d.]*", "N", text)
            kinds[key] = kinds.get(key, 0) + 1
    return sorted(kinds.items(), key=lambda kv: -kv[1])


def case_text(case):
    p1, t1, p2, eta = case
    inlet = "saturated" if t1 == 0 else f"{t1:g} F"
    return f"{p1:g} psia {inlet} to {p2:g} psia at {eta:g} %"


def markdown(results, s, measured, swept, code_tables):
    md = []
    w = md.append
    w("## Turbine cases")
    w("")
    w(f"The program's turbine calculation (its own code, through the steam_table tool's "
      f"`turbine` query) against the same expansion through IAPWS-IF97, on a grid of "
      f"{s['cases']} cases: inlet pressures {', '.join(f'{p:g}' for p in GRID_P1)} psia; "
      f"saturated inlets and inlets {', '.join(str(d) for d in GRID_SUPERHEAT[1:])} F above the "
      f"IAPWS-IF97 saturation temperature (rounded to whole degrees); outlet pressures "
      f"{', '.join(f'{p:g}' for p in GRID_P2)} psia; efficiencies "
      f"{', '.join(f'{e:g}' for e in GRID_ETA)} %. A case is off when a steam rate or the outlet "
      f"quality is more than {RATE_LIMIT:g} % from IAPWS-IF97's or the outlet temperature more "
      f"than {T2_LIMIT:g} F; a value the results window shows as dashes counts as off.")
    w("")
    w(f"- **{s['warned']} of {s['cases']}** cases carry a warning on their results window; "
      f"**{s['beyond']}** are off, and every one of them warns" +
      ("." if not s["offenders"] else f", except {len(s['offenders'])} (listed below)."))
    uw = s["unwarned_worst"]
    if uw:
        d = uw["dev"]
        w(f"- The largest deviation of a case without a warning: {case_text(uw['case'])}, "
          f"steam rates {d['theoretical']:+.2f} % and {d['actual']:+.2f} %, outlet temperature "
          f"{d['T2']:+.2f} F, quality {d['x2']:+.2f} %.")
    w(f"- The {s['cases'] - s['expansions']} cases whose outlet pressure is not below the inlet "
      "pressure are no expansions and warn so; the figures below cover the "
      f"{s['expansions']} expansions.")
    w("")
    w("| Deviation from IAPWS-IF97 | largest | median | largest without a warning |")
    w("|---|---|---|---|")
    names = {"theoretical": ("theoretical steam rate", "%"), "actual": ("actual steam rate", "%"),
             "T2": ("outlet temperature", "F"), "x2": ("outlet quality", "%")}
    for key, (name, unit) in names.items():
        big, med, unwarned = s["stats"][key]
        w(f"| {name} [{unit}] | {big:.2f} | {med:.2f} | {unwarned:.2f} |")
    w("")
    if s["offenders"]:
        w("Cases off without a warning:")
        w("")
        for r in s["offenders"]:
            w(f"- {case_text(r['case'])}: {r['dev']}")
        w("")
    w("What the warned cases show first:")
    w("")
    w("| First warning | cases |")
    w("|---|---|")
    for text, count in first_warning_kinds(results):
        w(f"| {text} | {count} |")
    w("")
    w("By inlet, over its 39 cases: the largest deviation of the steam rates [%] and of the "
      "outlet temperature [F], and how many cases warn.")
    w("")
    w("| inlet | rates, largest | T2, largest | warned |")
    w("|---|---|---|---|")
    for p1 in GRID_P1:
        for superheat in GRID_SUPERHEAT:
            rows = [r for r in results if r["case"][0] == p1 and
                    (r["case"][1] == 0) == (superheat is None) and
                    (superheat is None or abs(r["case"][1] - (if97_tsat(p1) + superheat)) < 1)]
            exp = [r for r in rows if r["case"][2] < p1]
            rate = max((max(abs(r["dev"]["theoretical"]), abs(r["dev"]["actual"])) for r in exp
                        if not math.isnan(r["dev"]["actual"])), default=0.0)
            t2 = max((abs(r["dev"]["T2"]) for r in exp if not math.isnan(r["dev"]["T2"])),
                     default=0.0)
            label = "saturated" if superheat is None else f"+{superheat} F"
            w(f"| {p1} psia {label} | {rate:.2f} | {t2:.2f} | "
              f"{sum(r['warned'] for r in rows)} |")
    w("")
    w("### Enthalpy drops")
    w("")
    w("A steam rate is 3413 BTU/kWh over an enthalpy drop, so a drop that is off by a BTU/lb or "
      "so moves the rate of a small drop by more than 1 %. The results window warns when the "
      "bound below (and, where the isentropic end was searched for, the search's tolerance) "
      "makes that possible. The bounds come from a sweep of "
      f"{swept} expansions at 100 % efficiency: inlet pressures every {SWEEP_STEP} psia, "
      "saturated inlets up to 1650 psia, inlets 10 F above saturation up to 1460 psia and 50, "
      f"200 and 500 F above it up to 3200 psia, outlets from 1 to 1650 psia; the drop of each "
      "case without an entropy search is compared with IAPWS-IF97's. The program's bounds "
      "(`kSaturatedInletDropErrors`, `kSuperheatedInletDropErrors`) must not be below the "
      "measured largest error of any knot.")
    w("")
    w("| inlet up to [psia] | saturated: measured | saturated: in the code | "
      "superheated: measured | superheated: in the code |")
    w("|---|---|---|---|---|")
    knots = sorted(set(measured["saturated"]) | set(measured["superheated"]))
    for knot in knots:
        cells = []
        for kind in ("saturated", "superheated"):
            table = code_tables.get(kind, [])
            bound = next((b for p, b in table if knot <= p), table[-1][1] if table else math.nan)
            error = measured[kind].get(knot)
            cells += ["" if error is None else f"{error:.2f}",
                      "" if error is None else f"{bound:.2f}"]
        w(f"| {knot} | " + " | ".join(cells) + " |")
    w("")
    return md
