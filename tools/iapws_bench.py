#!/usr/bin/python3
"""Times through python3-iapws the calls that bench/steam_bench.cpp times in VAPRIX's model.

A saturation state (liquid and vapour at 600 psia), a superheated state (700 F, 600 psia), and
whole turbine calculations for worked examples A (600 psia saturated to 150 psia, 60 %) and B
(600 psia and 700 F to 150 psia, 60 %) done with the program's own procedure and searches on
IAPWS-IF97 properties. With --cpp it also runs the C++ benchmark and prints the ratios.

Usage: /usr/bin/python3 tools/iapws_bench.py [--cpp build/bench/steam_bench] [--seconds 1]
"""
import argparse
import json
import subprocess
import timeit

from iapws import IAPWS97

MPA_PER_PSI = 0.006894757293168361
KJKG_PER_BTULB = 2.326
KJKGK_PER_BTULBR = 4.1868
BTU_PER_KWH = 3413.0
TOLERANCE = 0.002
CEILING_F = 1000.0
MAX_HALVINGS = 60


def f_to_k(t):
    return (t - 32.0) / 1.8 + 273.15


def k_to_f(k):
    return (k - 273.15) * 1.8 + 32.0


def saturation(p):
    liquid, vapour = IAPWS97(P=p * MPA_PER_PSI, x=0), IAPWS97(P=p * MPA_PER_PSI, x=1)
    return {"tSat": k_to_f(vapour.T), "vf": liquid.v, "vg": vapour.v,
            "hf": liquid.h / KJKG_PER_BTULB, "hg": vapour.h / KJKG_PER_BTULB,
            "sf": liquid.s / KJKGK_PER_BTULBR, "sg": vapour.s / KJKGK_PER_BTULBR}


def superheat(t, p):
    st = IAPWS97(P=p * MPA_PER_PSI, T=f_to_k(t))
    return {"v": st.v, "h": st.h / KJKG_PER_BTULB, "s": st.s / KJKGK_PER_BTULBR}


def search(t_sat, p2, target, key):
    t, step = t_sat, CEILING_F - t_sat
    for halvings in range(MAX_HALVINGS + 1):
        q = superheat(t, p2)[key]
        if abs((target - q) / target) < TOLERANCE or halvings == MAX_HALVINGS:
            return t
        step *= 0.5
        t += step * ((target > q) - (target < q))


def turbine(p1, t1, p2, efficiency):
    """The program's turbine procedure with IAPWS-IF97 as the property model."""
    eta = efficiency * 0.01
    if t1 == 0:
        inlet = saturation(p1)
        h1, s1 = inlet["hg"], inlet["sg"]
    else:
        inlet = superheat(t1, p1)
        h1, s1 = inlet["h"], inlet["s"]
    out = saturation(p2)
    superheated = out["sg"] < s1
    if not superheated:
        x2s = (s1 - out["sf"]) / (out["sg"] - out["sf"])
        h2s = x2s * out["hg"] + out["hf"] * (1 - x2s)
        h2 = h1 - eta * (h1 - h2s)
        superheated = out["hg"] < h2
    if superheated:
        t2s = search(out["tSat"], p2, s1, "s")
        h2s = superheat(t2s, p2)["h"]
        h2 = h1 - eta * (h1 - h2s)
        search(out["tSat"], p2, h2, "h")
    return BTU_PER_KWH / (h1 - h2s), BTU_PER_KWH / (h1 - h2)


CALLS = {
    "BM_SaturationProperties": lambda: saturation(600.0),
    "BM_SuperheatProperties": lambda: superheat(700.0, 600.0),
    "BM_CalculateTurbineExampleA": lambda: turbine(600.0, 0.0, 150.0, 60.0),
    "BM_CalculateTurbineExampleB": lambda: turbine(600.0, 700.0, 150.0, 60.0),
}


def time_call(call, seconds):
    timer = timeit.Timer(call)
    number, _ = timer.autorange()
    repeat = max(3, int(seconds / max(timer.timeit(number), 1e-9)))
    return min(timer.repeat(repeat=min(repeat, 20), number=number)) / number * 1e9


def cpp_times(binary):
    out = subprocess.run([binary, "--benchmark_format=json"], capture_output=True, text=True,
                         check=True).stdout
    return {b["name"]: b["real_time"] for b in json.loads(out)["benchmarks"]
            if b.get("time_unit", "ns") == "ns"}


def fmt_ns(ns):
    return f"{ns / 1000:10.2f} us" if ns >= 10000 else f"{ns:10.1f} ns"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cpp", help="path of build/bench/steam_bench, to print ratios")
    ap.add_argument("--seconds", type=float, default=0.5, help="rough time per measurement")
    args = ap.parse_args()
    cpp = cpp_times(args.cpp) if args.cpp else {}
    print(f"{'call':32} {'python3-iapws':>13} {'VAPRIX':>13} {'ratio':>9}")
    for name, call in CALLS.items():
        py = time_call(call, args.seconds)
        line = f"{name:32} {fmt_ns(py):>13}"
        if name in cpp:
            line += f" {fmt_ns(cpp[name]):>13} {py / cpp[name]:8.0f}x"
        print(line)


if __name__ == "__main__":
    main()
