#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# window_check.sh PROGRAM OUTDIR ASSETS — runs inside run_under_xvfb.sh. Starts the program
# in an empty working folder, as a user's first start: no box (nothing failed), the full
# window, which is checked by its pixels against the pictures in ASSETS (the map,
# the picture buttons on the background, one of the 28 phase pictures); then the EXIT
# picture button ends the program, so that a sanitizer build checks a real end. Leaves
# window.png (the 800 x 480 client area) and the screenshots in OUTDIR. Ends with
# "N passed, N failed"; the exit status is 0 only when nothing failed.
set -uo pipefail
PROGRAM=${1:?usage: window_check.sh PROGRAM OUTDIR ASSETS}
OUT=${2:?usage: window_check.sh PROGRAM OUTDIR ASSETS}
ASSETS=${3:?usage: window_check.sh PROGRAM OUTDIR ASSETS}
# shellcheck source-path=SCRIPTDIR source=selvane_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/selvane_lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start_program "$work"
# The pointer rests off the window, so that no hover look or map read-out shows.
xdotool mousemove 0 0

# 1. A first start: no settings file is no failure, so no box comes, before the window or
# with it.
if [ -n "$(wait_window 30 800x480)" ] && [ -z "$(wait_window 2 small)" ]; then
    ok "a first start shows the window and no box"
else
    snap first-start
    bad "a first start shows a box, or no window"
fi

# 2. The window: 800 x 480, centred, its start-up finished (the first tick after a second,
# the phase animation up to three seconds).
window=$(wait_window 30 800x480)
if [ -z "$window" ]; then
    bad "no visible 800 x 480 window titled \"Selvane 3.3\""
else
    ok "window \"Selvane 3.3\" is 800 x 480"
    read -r WX WY _ _ < <("$RUNNER" --geometry "$window")
    # Centred with its frame (none without a window manager) in the work area (the screen
    # less the docks, such as the notification area's panel).
    read -r ax ay aw ah < <(xprop -root _NET_WORKAREA 2>/dev/null |
        awk -F' = ' 'NF == 2 {gsub(/,/, " ", $2); split($2, a, " "); print a[1], a[2], a[3], a[4]}')
    if [ -z "${aw:-}" ]; then
        ax=0 ay=0
        read -r aw ah < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
    fi
    read -r fl fr ft fb < <(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null |
        awk -F' = ' 'NF == 2 {gsub(/,/, " ", $2); print $2}')
    fl=${fl:-0} fr=${fr:-0} ft=${ft:-0} fb=${fb:-0}
    dx=$(((2 * (WX - fl) + 800 + fl + fr) - (2 * ax + aw)))
    dy=$(((2 * (WY - ft) + 480 + ft + fb) - (2 * ay + ah)))
    if [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]; then
        ok "centred on the screen (client at $WX,$WY)"
    else
        bad "not centred: the frame's centre is $((dx / 2)),$((dy / 2)) px off the work area's"
    fi
    sleep 5
    snap screen
    crop screen 800x480+0+0 window
    shot=$OUT/window.png

    # The map, 1:1 at 311,235, but for the marker's surroundings: a first start in UTC
    # places it at Greenwich, 51°N 0°E (map 180,39), with its arrow pieces within 35 pixels
    # of it.
    mask=(-fill black -draw "rectangle 133,0 227,86")
    convert "$shot" -crop 360x180+311+235 +repage "${mask[@]}" "$OUT/map-shown.png"
    convert "$ASSETS/map.png" "${mask[@]}" "$OUT/map-expected.png"
    n=$(differing map-shown map-expected)
    if [ "$n" -le 20 ]; then ok "the map is drawn at its place ($n pixels differ)"; else
        bad "the map differs from its picture in $n pixels"; fi
    # The marker itself, a white ring, at map 178,37 .. 181,40; it shows one second in three.
    ring=0
    for _ in $(seq 8); do
        "$RUNNER" --snap "$OUT/blink.png"
        ring=$(convert "$OUT/blink.png" -crop "4x4+$((WX + 311 + 178))+$((WY + 235 + 37))" +repage \
            -colorspace Gray -format '%[fx:int(255*maxima)]' info:)
        [ "$ring" -ge 200 ] && break
        sleep 0.4
    done
    rm -f "$OUT/blink.png"
    if [ "$ring" -ge 200 ]; then ok "the marker blinks at 51°N 0°E"; else
        bad "no marker at 51°N 0°E within 3 s (brightest $ring)"; fi

    # The picture buttons in their normal look over the background.
    convert "$ASSETS/Image29.png" \
        "$ASSETS/exitimg.png" -geometry +690+16 -composite \
        "$ASSETS/hideimg.png" -geometry +690+45 -composite \
        "$ASSETS/saveimg.png" -geometry +690+74 -composite \
        "$ASSETS/changeimg.png" -geometry +690+101 -composite \
        "$ASSETS/Helpimg.png" -geometry +690+130 -composite \
        -crop 110x140+686+12 +repage "$OUT/buttons-expected.png"
    crop screen 110x140+686+12 buttons-shown
    n=$(differing buttons-shown buttons-expected)
    if [ "$n" -le 20 ]; then ok "the five picture buttons over the background ($n pixels differ)"
    else bad "the picture buttons differ from their pictures in $n pixels"; fi

    # The Moon: exactly one of the 28 phase pictures in Panel1 (Image25 at 5,8, Image28 at
    # 5,2, the rest at 5,5), "+/- 1 day" masked at its lower left.
    best='' best_n=999999
    for k in $(seq 28); do
        moon_is screen "$k"
        if [ "$MOON_DIFF" -lt "$best_n" ]; then best=$k best_n=$MOON_DIFF; fi
    done
    if [ "$best_n" -le 20 ]; then ok "the Moon shows phase picture Image$best ($best_n pixels differ)"
    else bad "no phase picture in the Moon's place (nearest Image$best, $best_n pixels differ)"; fi
    spread=$(spread window 300x300+5+5)
    if [ "$spread" -gt 20 ]; then ok "the Moon's place is not flat"; else
        bad "the Moon's place is flat (spread $spread)"; fi

    # 3. The EXIT picture button, at its hot area 688,15 105 x 19, ends the program.
    xdotool mousemove $((WX + 688 + 52)) $((WY + 15 + 9)) click 1
fi

expect_end EXIT
if [ -e "$work/svpref.ini" ]; then bad "closing wrote the settings file"; else
    ok "closing saves nothing"; fi

echo "$pass passed, $fail failed"
[ "$fail" = 0 ]
