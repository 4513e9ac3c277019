#!/usr/bin/env bash
# window_check.sh PROGRAM OUTDIR — runs inside run_under_xvfb.sh. Starts the program in an
# empty working folder, as a user would, and checks that its window comes up with its
# title and its fixed size; leaves a screenshot in OUTDIR.
set -uo pipefail
PROGRAM=${1:?usage: window_check.sh PROGRAM OUTDIR}
OUT=${2:?usage: window_check.sh PROGRAM OUTDIR}
RUNNER=${E2E_RUNNER:?run me under run_under_xvfb.sh}
mkdir -p "$OUT"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && exec "$PROGRAM") &
pid=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Selvane 3\.3$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
done
status=0
if [ -z "$window" ]; then
    echo "FAIL - no visible window titled \"Selvane 3.3\""
    status=1
else
    read -r _ _ w h < <("$RUNNER" --geometry "$window")
    if [ "$w" = 800 ] && [ "$h" = 480 ]; then
        echo "ok   - window \"Selvane 3.3\" is 800 x 480"
    else
        echo "FAIL - window \"Selvane 3.3\" is $w x $h, not 800 x 480"
        status=1
    fi
    sleep 0.5
    "$RUNNER" --snap "$OUT/window.png"
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit "$status"
