#!/usr/bin/env bash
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
RUNNER=${E2E_RUNNER:?run me under run_under_xvfb.sh}
mkdir -p "$OUT"
rm -f "$OUT"/*.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pass=0 fail=0
ok() { echo "ok   - $*"; pass=$((pass + 1)); }
bad() { echo "FAIL - $*"; fail=$((fail + 1)); }

# The twelve lines of a saved file: 51.50°N 0.12°W (list indices 38 and 180 with their
# hundredths), UTC with neither summer nor half hour, Monday first, decimal degrees.
printf '%s\r\n' 38 180 0 12 0 0 0 50 12 1 0 0 >"$work/svpref.ini"
cp "$work/svpref.ini" "$OUT/svpref.ini.before"

# The visible windows titled "Selvane 3.3" as "ID W H", one a line.
titled_windows() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Selvane 3\.3$' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        read -r _ _ w h < <("$RUNNER" --geometry "$id")
        echo "$id $w $h"
    done
}

(cd "$work" && exec "$ROOT/usr/bin/selvane") >"$OUT/program.log" 2>&1 &
pid=$!
xdotool mousemove 0 0

# Up to 30 s for the window; any other window with the title on the way is a box.
window='' box=''
for _ in $(seq 300); do
    while read -r id w h; do
        [ -z "$id" ] && continue
        if [ "${w}x$h" = 800x480 ]; then window=$id; else box=$id; fi
    done < <(titled_windows)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if [ -n "$window" ]; then ok "the packaged program shows its window \"Selvane 3.3\", 800 x 480"; else
    bad "no visible 800 x 480 window titled \"Selvane 3.3\" within 30 s (log: $OUT/program.log)"; fi
if [ -z "$box" ]; then ok "no box before the window: the settings file was read"; else
    bad "a box titled \"Selvane 3.3\" showed (the settings file was not read?)"; fi

if [ -n "$window" ]; then
    read -r wx wy _ _ < <("$RUNNER" --geometry "$window")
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
    "$RUNNER" --snap "$OUT/screen.png"
    convert "$OUT/screen.png" -crop "800x480+$wx+$wy" +repage "$OUT/window.png"
    spread=$(convert "$OUT/window.png" -colorspace Gray -format '%[fx:int(1000*standard_deviation)]' info:)
    if [ "$spread" -gt 20 ]; then ok "the window is drawn (spread $spread)"; else
        bad "the window is flat (spread $spread)"; fi
    # The EXIT picture button, at its hot area 688,15 105 x 19.
    xdotool mousemove $((wx + 688 + 52)) $((wy + 15 + 9)) click 1
fi

ended=''
for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || { ended=yes; break; }
    sleep 0.1
done
if [ -n "$ended" ]; then
    wait "$pid"
    code=$?
    if [ "$code" = 0 ]; then ok "EXIT ends the program with status 0"; else
        bad "the program ended with status $code (log: $OUT/program.log)"; fi
else
    bad "the program still runs 30 s after EXIT"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
fi
if cmp -s "$work/svpref.ini" "$OUT/svpref.ini.before"; then ok "the settings file is left as it was"; else
    bad "the settings file changed"; fi

echo "$pass passed, $fail failed"
[ "$fail" = 0 ]
