# SPDX-License-Identifier: GPL-3.0-or-later
# probe_lib.sh — sourced by the tray probe checks, which run inside run_under_xvfb.sh.
# Before sourcing, set PROBE (the probe program) and OUT (the folder for its output);
# start_probe then runs the probe with its commands on file descriptor 3 and its report
# in $LOG, and summary closes with "N passed, N failed".
# shellcheck shell=bash disable=SC2034  # RUNNER and DESC are the sourcing script's
RUNNER=${E2E_RUNNER:?run me under run_under_xvfb.sh}
mkdir -p "$OUT"
rm -f "$OUT"/*.png "$OUT"/probe.log "$OUT"/probe.err
LOG=$OUT/probe.log

pass=0 fail=0
ok() { echo "ok   - $*"; pass=$((pass + 1)); }
bad() { echo "FAIL - $*"; fail=$((fail + 1)); }
check() { if "$@"; then ok "$DESC"; else bad "$DESC"; fi; }
not() { ! "$@"; }

lines() { wc -l <"$LOG"; }
# The number of the first probe line after line FROM that matches PATTERN (grep -E).
line_of() {
    local n
    n=$(tail -n +$(($2 + 1)) "$LOG" | grep -nE "^PROBE $1" | head -1 | cut -d: -f1)
    [ -n "$n" ] && echo $((n + $2))
}
# wait_line PATTERN SECONDS FROM: waits for such a line.
wait_line() {
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        line_of "$1" "$3" >/dev/null && return 0
        sleep 0.1
    done
    return 1
}
# in_order FROM PATTERN...: the patterns' lines come in this order after FROM.
in_order() {
    local at=$1 p n; shift
    for p in "$@"; do
        n=$(line_of "$p" "$at") || return 1
        at=$n
    done
}
field() { tail -n +$(($2 + 1)) "$LOG" | grep -E "^PROBE $1" | head -1; }

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
net_wm_state_has() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q "$2"; }
skips_taskbar() { net_wm_state_has "$1" _NET_WM_STATE_SKIP_TASKBAR; }
probe_window() {
    local id
    for id in $(xdotool search --name '^Tray Probe$' 2>/dev/null); do
        viewable "$id" && { echo "$id"; return 0; }
    done
    return 1
}
# until_true SECONDS COMMAND...: runs COMMAND until it succeeds.
until_true() {
    local secs=$1 i; shift
    for ((i = 0; i < secs * 10; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The probe reads its commands from a pipe; it is stopped by its PID at the end, if needed.
start_probe() {
    FIFO_DIR=$(mktemp -d)
    mkfifo "$FIFO_DIR/commands"
    "$PROBE" --quit-after 150000 <"$FIFO_DIR/commands" >"$LOG" 2>"$OUT/probe.err" &
    PROBE_PID=$!
    exec 3>"$FIFO_DIR/commands"
    trap finish EXIT
}
finish() {
    exec 3>&- 2>/dev/null
    if kill -0 "$PROBE_PID" 2>/dev/null; then
        kill "$PROBE_PID" 2>/dev/null
        wait "$PROBE_PID" 2>/dev/null
    fi
    rm -rf "$FIFO_DIR" "$OUT/.before"
}

# expect_probe_end WHAT: the probe ends by itself after WHAT, with status 0.
expect_probe_end() {
    local rc
    for _ in $(seq 100); do kill -0 "$PROBE_PID" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$PROBE_PID" 2>/dev/null; then
        bad "the probe still runs after $1"
    else
        wait "$PROBE_PID"
        rc=$?
        DESC="the probe ends with status 0 (got $rc)"; check test "$rc" = 0
    fi
}

# summary NAME: prints the probe's output when something failed and the closing line; the status
# is 0 only when nothing failed.
summary() {
    if [ $fail -gt 0 ]; then
        echo "--- probe output"; cat "$LOG"
        echo "--- probe errors"; cat "$OUT/probe.err"
    fi
    echo "$1: $pass passed, $fail failed"
    [ $fail = 0 ]
}
