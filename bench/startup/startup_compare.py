#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up to the first painted window and peak memory (VmHWM) of the program's window
against a window of the same size holding one QLabel, and against an empty one for
reference, the three started in turn in one run.

    startup_compare.py SELVANE_PROBE LABEL_PROBE MINIMAL_PROBE [ROUNDS]

Needs a display (run it under tests/e2e/run_under_xvfb.sh). Each probe starts in a fresh
folder holding a settings file with the design defaults, so no message box comes first.
"""
import os
import statistics
import subprocess
import sys
import tempfile

DEFAULTS = "\r\n".join(["59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"]) + "\r\n"


def run(probe):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "svpref.ini"), "w", newline="") as f:
            f.write(DEFAULTS)
        out = subprocess.run([probe], cwd=folder, capture_output=True, text=True,
                             timeout=60, check=True).stdout
    values = dict(line.split() for line in out.splitlines() if len(line.split()) == 2)
    return float(values["painted"]), int(values["vmhwm"])


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    # Each probe runs in a folder of its own: the paths must not depend on this one.
    probes = [os.path.abspath(p) for p in sys.argv[1:4]]
    names = ["selvane", "one label", "empty"]
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 15
    for probe in probes:
        run(probe)  # warm the file cache
    results = {probe: [] for probe in probes}
    for _ in range(rounds):
        for probe in probes:
            results[probe].append(run(probe))
    ms = [statistics.median(r[0] for r in results[p]) for p in probes]
    kb = [statistics.median(r[1] for r in results[p]) for p in probes]
    print(f"rounds: {rounds} (medians)")
    print(f"{'window':<10} {'first paint':>12} {'/ label':>8} {'VmHWM':>10} {'/ label':>8}")
    for name, t, m in zip(names, ms, kb):
        print(f"{name:<10} {t:>9.1f} ms {t / ms[1]:>7.2f}x {m / 1024:>6.1f} MiB {m / kb[1]:>7.2f}x")


if __name__ == "__main__":
    main()
