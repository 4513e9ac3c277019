#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# selvane_no_tray_check.sh PROGRAM OUTDIR — runs inside run_under_xvfb.sh with a window
# manager and no notification area. Without an icon to come back through, the program stays
# reachable: the window keeps its taskbar entry, MINIMIZE minimizes it (a taskbar's
# activation brings it back), and a saved "start minimized" still leaves a window the user
# can reach. Every run ends through the program's EXIT. Each step's screenshot stays in
# OUTDIR. Ends with "N passed, N failed"; the exit status is 0 only when nothing failed.
set -uo pipefail
PROGRAM=${1:?usage: selvane_no_tray_check.sh PROGRAM OUTDIR}
OUT=${2:?usage: selvane_no_tray_check.sh PROGRAM OUTDIR}
PROGRAM=$(readlink -f "$PROGRAM")
# shellcheck source-path=SCRIPTDIR source=selvane_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/selvane_lib.sh"
work=$(mktemp -d)
PID=''
cleanup() {
    if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then kill "$PID"; wait "$PID"; fi
    rm -rf "$work"
}
trap cleanup EXIT
xdotool mousemove 0 0

shown_normal() {
    viewable "$1" && [ "$(wm_state "$1")" = Normal ] && ! net_wm_state_has "$1" _NET_WM_STATE_HIDDEN
}
minimized() { iconic "$1" && net_wm_state_has "$1" _NET_WM_STATE_HIDDEN && ! viewable "$1"; }
# A taskbar brings a window back by asking the window manager to activate it; the window
# manager then draws its frame growing back for a moment, which takes no clicks.
activate() {
    xdotool windowactivate "$1" 2>/dev/null
    until_true 5 shown_normal "$1" || return 1
    sleep 1
}

# The settings the user saved: the design defaults, with "start minimized" as given.
settings() {  # START_MINIMIZED
    printf '59\r\n-18\r\n1\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n%s\r\n0\r\n' "$1" >"$work/svpref.ini"
}

# 1. A normal start: the window is shown and keeps its taskbar entry.
settings 0
start_program "$work"
find_window 30
expect "the window is shown" test -n "$WIN"
[ -n "$WIN" ] || { summary "selvane without a notification area"; exit 1; }
expect "the window manager shows it normally" until_true 5 shown_normal "$WIN"
expect "it keeps its taskbar entry (no _NET_WM_STATE_SKIP_TASKBAR)" not skips_taskbar "$WIN"
sleep 2
snap 01-shown

# 2. MINIMIZE minimizes it, with its entry, and the taskbar brings it back.
click 740 53
expect "MINIMIZE minimizes the window (WM_STATE Iconic, _NET_WM_STATE_HIDDEN)" until_true 5 minimized "$WIN"
expect "which keeps its taskbar entry" not skips_taskbar "$WIN"
snap 02-minimized
expect "activating it from the taskbar brings it back" activate "$WIN"
find_window 5
sleep 1
snap 03-back
click 740 24
expect_end EXIT

# 3. A saved "start minimized": the window still ends up where the user can reach it.
settings 1
start_program "$work"
find_window 30
expect "started minimized, the window shows" test -n "$WIN"
sleep 3  # the start-up tick hides to the notification area, which is not there
snap 04-started-minimized
WIN=$(main_window)
reachable() { shown_normal "$1" || { minimized "$1" && ! skips_taskbar "$1"; }; }
expect "after the start-up tick it is shown or minimized with its taskbar entry" reachable "${WIN:-0}"
expect "and activating it shows it" activate "${WIN:-0}"
find_window 5
snap 05-reached
click 740 24
expect_end EXIT

if grep -q 'Sanitizer' "$OUT/program.log"; then bad "sanitizer reports in program.log"; fi
summary "selvane without a notification area"
