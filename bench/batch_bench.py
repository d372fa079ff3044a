#!/usr/bin/python3
"""Rows per second of `vaprix steam|turbine --batch` through the whole process, beside python3-iapws.

The same cases both ways: saturated steam at pressures from 1 to 1500 psia, and turbine cases
with saturated and superheated inlets of 150 to 1400 psia expanded to 5 to 150 psia at 40 to 90 %
(only cases whose searches stay inside IAPWS-IF97's range, so that python3-iapws computes every
one). The program reads the batch from a file and writes its csv to a file, start-up included;
python3-iapws computes the same states with the program's procedure (tools/iapws_bench.py) and
writes nothing. Goal: at least 100 times as many rows per second.

Usage: /usr/bin/python3 bench/batch_bench.py --vaprix build/vaprix [--rows 200000]
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import iapws_bench  # noqa: E402  (the program's procedure on IAPWS-IF97 properties)

GOAL = 100.0
SEED = 20261222


def saturated_cases(count):
    r = random.Random(SEED)
    return [(round(r.uniform(1.0, 1500.0), 2),) for _ in range(count)]


def turbine_cases(count):
    """Cases python3-iapws can compute; finding them is not timed."""
    r = random.Random(SEED + 1)
    cases = []
    while len(cases) < count:
        p1 = round(r.uniform(150.0, 1400.0), 1)
        t_sat = iapws_bench.saturation(p1)["tSat"]
        t1 = 0.0 if r.random() < 0.4 else round(t_sat + r.uniform(20.0, 500.0), 1)
        case = (p1, t1, round(r.uniform(5.0, 150.0), 1), round(r.uniform(40.0, 90.0), 1))
        try:
            iapws_bench.turbine(*case)
        except (NotImplementedError, ValueError, ZeroDivisionError):
            continue
        cases.append(case)
    return cases


def python_rows_per_second(function, cases, seconds):
    done, start = 0, time.perf_counter()
    while True:
        for case in cases:
            function(*case)
        done += len(cases)
        elapsed = time.perf_counter() - start
        if elapsed >= seconds:
            return done / elapsed


def vaprix_rows_per_second(vaprix, command, cases, rows, repeats):
    """The best of `repeats` runs over `rows` rows (the cases over and over)."""
    lines = [",".join(repr(v) for v in cases[i % len(cases)]) + "\n" for i in range(rows)]
    with tempfile.TemporaryDirectory() as folder:
        batch, out = os.path.join(folder, "cases.csv"), os.path.join(folder, "out.csv")
        with open(batch, "w") as f:
            f.writelines(lines)
        best = float("inf")
        for _ in range(repeats):
            with open(out, "w") as sink:
                start = time.perf_counter()
                subprocess.run([vaprix, command, "--batch", batch], stdout=sink, check=True)
                best = min(best, time.perf_counter() - start)
        with open(out) as f:
            written = sum(1 for _ in f) - 1
        if written != rows:
            sys.exit(f"vaprix {command} wrote {written} rows for {rows}")
    return rows / best


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--vaprix", required=True, help="path of the built vaprix")
    ap.add_argument("--rows", type=int, default=200000, help="rows of each batch")
    ap.add_argument("--repeat", type=int, default=5, help="runs of each batch; the best counts")
    ap.add_argument("--seconds", type=float, default=2.0, help="python3-iapws time per kind")
    args = ap.parse_args()

    kinds = [
        ("saturated steam", "steam", saturated_cases(2000),
         lambda p: iapws_bench.saturation(p)),
        ("turbine", "turbine", turbine_cases(300), iapws_bench.turbine),
    ]
    print(f"{'rows per second':18} {'vaprix --batch':>15} {'python3-iapws':>14} {'ratio':>8}"
          f"  goal {GOAL:.0f}x")
    for name, command, cases, function in kinds:
        ours = vaprix_rows_per_second(args.vaprix, command, cases, args.rows, args.repeat)
        theirs = python_rows_per_second(function, cases, args.seconds)
        ratio = ours / theirs
        print(f"{name:18} {ours:15,.0f} {theirs:14,.0f} {ratio:7.0f}x  "
              f"{'met' if ratio >= GOAL else 'NOT MET'}")
    print(f"({args.rows} rows a batch, best of {args.repeat} runs, csv written to a file)")


if __name__ == "__main__":
    main()
