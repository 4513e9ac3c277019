#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# accessibility_check.sh PROGRAM OUTDIR — runs inside run_under_xvfb.sh (its private D-Bus
# session bus). Starts the accessibility bus of Debian's at-spi2-core on that session bus,
# then the program with Qt's AT-SPI bridge switched on, and reads its tree as a screen
# reader would (accessibility_tree.py): names, roles, the buttons' press actions, the
# read-outs, the Moon picture, the map and the calendar's selected date after a key press.
# The program ends through the EXIT button's press action. Stops what it started by PID.
# Ends with "N passed, N failed"; the exit status is 0 only when nothing failed.
set -uo pipefail
PROGRAM=${1:?usage: accessibility_check.sh PROGRAM OUTDIR}
OUT=${2:?usage: accessibility_check.sh PROGRAM OUTDIR}
PROGRAM=$(readlink -f "$PROGRAM")
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=selvane_lib.sh
. "$HERE/selvane_lib.sh"
work=$(mktemp -d)
PID='' LAUNCHER=''

# The launcher runs the accessibility bus (a dbus-daemon) and the registry as its children:
# those go first, each by its PID, then the launcher.
stop_launcher() {
    [ -n "$LAUNCHER" ] || return 0
    local child
    for child in $(pgrep -P "$LAUNCHER"); do kill "$child" 2>/dev/null; done
    kill "$LAUNCHER" 2>/dev/null
    wait "$LAUNCHER" 2>/dev/null
    LAUNCHER=''
}
cleanup() {
    if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then kill "$PID"; wait "$PID"; fi
    stop_launcher
    rm -rf "$work"
}
trap cleanup EXIT

launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { bad "no $launcher (Debian's at-spi2-core)"; summary accessibility; exit 1; }
"$launcher" --launch-immediately >>"$OUT/at-spi.log" 2>&1 &
LAUNCHER=$!
a11y_bus() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}
expect "the accessibility bus is up" until_true 20 a11y_bus

# Stockholm, 59.33°N 18.07°E, UTC+1.
printf '30\r\n199\r\n1\r\n13\r\n0\r\n0\r\n0\r\n33\r\n7\r\n0\r\n0\r\n0\r\n' >"$work/svpref.ini"
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$work"
find_window 30
expect "the window is shown" test -n "$WIN"
sleep 2  # the start-up tick fills the read-outs
snap 01-window

# Debian's own Python, where python3-pyatspi lives.
/usr/bin/python3 "$HERE/accessibility_tree.py" Selvane 2>&1 | tee "$OUT/tree.log"
status=${PIPESTATUS[0]}
expect "accessibility_tree.py ended with status 0 (got $status)" test "$status" = 0
while IFS= read -r line; do
    case "$line" in
        "ok   - "*) pass=$((pass + 1)) ;;
        "FAIL - "*) fail=$((fail + 1)) ;;
    esac
done <"$OUT/tree.log"
expect_end "the EXIT button's press action"
snap 02-after

if grep -q 'Sanitizer' "$OUT/program.log"; then bad "sanitizer reports in program.log"; fi
summary accessibility
