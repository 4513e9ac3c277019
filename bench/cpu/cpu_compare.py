#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""CPU time of the real program against a minimal Qt window of the same size, in one run:
shown and idle, while the phase animation runs, and hidden in the notification area.

    cpu_compare.py SELVANE MINIMAL_PROBE [SECONDS] [--against OTHER_SELVANE] [--rounds N]

SELVANE is the program (build/app/selvane), MINIMAL_PROBE the yardstick
(build/bench/startup_minimal_window, run with --stay). With --against, another build of the
program (say the main branch's) is measured in the same run: N rounds (default 3), the two
programs taking turns and each round starting with the other one, so that a machine that
others load meets both alike; each round's figures and the medians are printed. Needs a display with a notification
area and xdotool: run it under tests/e2e/run_under_xvfb.sh --tray trayer. Each program
starts in a fresh folder holding a settings file, so no message box comes first; the
figures are the user and system time of the process (/proc/PID/stat, utime + stime) over
the span, as a percentage of one core. The window is left alone for a few seconds after its
start-up tick before a span begins.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")
# The design defaults: 59 N 18 E, zone +1; line 10 says whether to start minimized.
LINES = ["59", "-18", "1", "13", "0", "0", "0", "00", "00", "0", "0", "0"]


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime (fields 14, 15)


def start(command, minimized=False):
    folder = tempfile.TemporaryDirectory()
    lines = list(LINES)
    if minimized:
        lines[10] = "1"
    with open(os.path.join(folder.name, "svpref.ini"), "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")
    process = subprocess.Popen(command, cwd=folder.name, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    return process, folder


def window_of(pid, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.2)
    raise RuntimeError(f"no window of process {pid}")


def measure(pid, seconds, during=None):
    before = cpu_seconds(pid)
    began = time.monotonic()
    if during:
        during(began + seconds)
    remaining = began + seconds - time.monotonic()
    if remaining > 0:
        time.sleep(remaining)
    used = cpu_seconds(pid) - before
    return 100.0 * used / (time.monotonic() - began)


def stop(process, folder):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    folder.cleanup()


def click(window, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"],
                   check=True)


def measure_program(selvane, seconds, settle):
    """The three figures of one program: shown and idle, animation, hidden."""
    results = {}
    # Shown and idle, then with its phase animation running: a month picked in the month
    # list every 3 seconds, alternately January and July of the shown year (half a lunar
    # cycle apart or thereabouts, so the picture steps many slots each time).
    process, folder = start([selvane])
    window = window_of(process.pid)
    time.sleep(settle)
    results["shown and idle"] = measure(process.pid, seconds)

    def pick_months(until):
        month = 0
        while time.monotonic() + 3 <= until:
            # The month list at 363,104 of the window, entries 13 pixels high.
            click(window, 383, 104 + 6 + 13 * (0 if month % 2 == 0 else 6))
            month += 1
            time.sleep(3)

    results["month picked every 3 s (animation)"] = measure(process.pid, min(seconds, 30),
                                                            pick_months)
    stop(process, folder)

    # Started minimized: hidden in the notification area after its start-up tick.
    process, folder = start([selvane], minimized=True)
    time.sleep(settle + 2)
    results["hidden in the tray"] = measure(process.pid, seconds)
    stop(process, folder)
    return results


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("selvane")
    parser.add_argument("minimal")
    parser.add_argument("seconds", nargs="?", type=float, default=60)
    parser.add_argument("--against")
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    # Each probe runs in a folder of its own: the paths must not depend on this one.
    selvane, minimal = os.path.abspath(args.selvane), os.path.abspath(args.minimal)
    seconds = args.seconds
    settle = 4

    # The minimal window, shown and idle.
    process, folder = start([minimal, "--stay"])
    window_of(process.pid)
    time.sleep(settle)
    minimal_idle = measure(process.pid, seconds)
    stop(process, folder)

    print(f"span: {seconds:.0f} s (animation: {min(seconds, 30):.0f} s), % of one core")
    print(f"{'minimal window, shown and idle':48s} {minimal_idle:6.3f} %")
    if not args.against:
        for name, percent in measure_program(selvane, seconds, settle).items():
            print(f"{'selvane, ' + name:48s} {percent:6.3f} %")
        return

    programs = {"this": selvane, "other": os.path.abspath(args.against)}
    rounds = {label: [] for label in programs}
    for number in range(args.rounds):
        order = list(programs) if number % 2 == 0 else list(reversed(programs))
        for label in order:
            rounds[label].append(measure_program(programs[label], seconds, settle))
        load = os.getloadavg()[0]
        print(f"round {number + 1} (load average {load:.2f}):")
        for name in rounds["this"][-1]:
            print(f"  {name:44s} this {rounds['this'][-1][name]:6.3f} %"
                  f"   other {rounds['other'][-1][name]:6.3f} %")
    print(f"medians of {args.rounds} rounds (this: {selvane}, other: {programs['other']}):")
    for name in rounds["this"][0]:
        this = statistics.median(r[name] for r in rounds["this"])
        other = statistics.median(r[name] for r in rounds["other"])
        print(f"  {name:44s} this {this:6.3f} %   other {other:6.3f} %")


if __name__ == "__main__":
    main()
