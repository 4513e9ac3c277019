#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package_window_check.sh ROOT OUTDIR — runs inside run_under_xvfb.sh. Starts the program
# unpacked from the Debian package (ROOT/usr/bin/selvane) in a working folder that holds a
# settings file, as a returning user's start: the window "Selvane 3.3" comes up at
# 800 x 480 with no box before it, and the EXIT picture button ends the program with status
# 0 and leaves the settings file as it was; the window's WM_CLASS is the one the desktop
# entry names. Leaves window.png (the client area) in OUTDIR.
# Ends with "N passed, N failed"; the exit status is 0 only when nothing failed.
set -uo pipefail
ROOT=${1:?usage: package_window_check.sh ROOT OUTDIR}
OUT=${2:?usage: package_window_check.sh ROOT OUTDIR}
# shellcheck source-path=SCRIPTDIR source=../e2e/selvane_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/selvane_lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The twelve lines of a saved file: 51.50°N 0.12°W (list indices 38 and 180 with their
# hundredths), UTC with neither summer nor half hour, Monday first, decimal degrees.
printf '%s\r\n' 38 180 0 12 0 0 0 50 12 1 0 0 >"$work/svpref.ini"
cp "$work/svpref.ini" "$OUT/svpref.ini.before"

start_program "$work" "$ROOT/usr/bin/selvane"
xdotool mousemove 0 0

# Up to 30 s for the window; any other window with the title on the way is a box.
window='' box=''
for _ in $(seq 300); do
    while read -r id w h; do
        [ -z "$id" ] && continue
        if [ "${w}x$h" = 800x480 ]; then window=$id; else box=$id; fi
    done < <(titled_windows)
    [ -n "$window" ] && break
    gone "$PID" && break
    sleep 0.1
done
if [ -n "$window" ]; then ok "the packaged program shows its window \"Selvane 3.3\", 800 x 480"; else
    bad "no visible 800 x 480 window titled \"Selvane 3.3\" within 30 s (log: $OUT/program.log)"; fi
if [ -z "$box" ]; then ok "no box before the window: the settings file was read"; else
    bad "a box titled \"Selvane 3.3\" showed (the settings file was not read?)"; fi

if [ -n "$window" ]; then
    read -r WX WY _ _ < <("$RUNNER" --geometry "$window")
    # A desktop ties the window to its entry by the entry's StartupWMClass.
    wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
    startup=$(sed -n 's/^StartupWMClass=//p' "$ROOT/usr/share/applications/selvane.desktop")
    if [ -n "$wm_class" ] && [ "$wm_class" = "$startup" ]; then
        ok "the window's WM_CLASS is the desktop entry's StartupWMClass ($wm_class)"
    else
        bad "the window's WM_CLASS class \"$wm_class\" is not the entry's StartupWMClass \"$startup\""
    fi
    # The start-up tick comes after a second and the phase animation takes up to three.
    sleep 4
    snap screen
    crop screen 800x480+0+0 window
    spread=$(spread window 800x480+0+0)
    if [ "$spread" -gt 20 ]; then ok "the window is drawn (spread $spread)"; else
        bad "the window is flat (spread $spread)"; fi
    # The EXIT picture button, at its hot area 688,15 105 x 19.
    xdotool mousemove $((WX + 688 + 52)) $((WY + 15 + 9)) click 1
fi

expect_end EXIT
if cmp -s "$work/svpref.ini" "$OUT/svpref.ini.before"; then ok "the settings file is left as it was"; else
    bad "the settings file changed"; fi

echo "$pass passed, $fail failed"
[ "$fail" = 0 ]
