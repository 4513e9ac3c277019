#!/usr/bin/env python3
"""Start-up to the first painted window and peak memory (VmHWM) of the program's window
against a minimal Qt window of the same size, started alternately in one run.

    startup_compare.py SELVANE_PROBE MINIMAL_PROBE [ROUNDS]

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
    # Each probe runs in a folder of its own: the paths must not depend on this one.
    selvane, minimal = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    run(selvane), run(minimal)  # warm the file cache
    results = {selvane: [], minimal: []}
    for _ in range(rounds):
        for probe in (selvane, minimal):
            results[probe].append(run(probe))
    s_ms = statistics.median(r[0] for r in results[selvane])
    m_ms = statistics.median(r[0] for r in results[minimal])
    s_kb = statistics.median(r[1] for r in results[selvane])
    m_kb = statistics.median(r[1] for r in results[minimal])
    print(f"rounds: {rounds} (medians)")
    print(f"first painted window: selvane {s_ms:.1f} ms, minimal {m_ms:.1f} ms, ratio {s_ms / m_ms:.2f}")
    print(f"peak memory (VmHWM):  selvane {s_kb / 1024:.1f} MiB, minimal {m_kb / 1024:.1f} MiB, "
          f"ratio {s_kb / m_kb:.2f}")


if __name__ == "__main__":
    main()
