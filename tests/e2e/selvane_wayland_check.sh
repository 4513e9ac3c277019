#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# selvane_wayland_check.sh PROGRAM OUTDIR ASSETS — runs inside run_in_weston.sh (inside
# run_under_xvfb.sh), the program a Wayland client of Weston with Qt's own window
# decorations. With no notification area (E2E_TRAY none): the window comes up with its
# fixed client area whole under the title bar, its screenshot shows the Moon, the map, the
# picture buttons and the read-outs; a click on "Summer Time" and SAVE SETTINGS write the
# file; MINIMIZE leaves the window on the screen (a Wayland client cannot know whether a
# minimized window could be brought back); EXIT ends it with status 0, and standard error
# stays empty; a saved "start minimized" leaves the window shown too. With a
# StatusNotifierItem host (E2E_TRAY xfce4-panel): MINIMIZE and a saved "start minimized"
# hide the window, and the item's "Open", sent as a host sends it, brings it back, as does
# the host's end. Clicks and keys are real input through Weston's seat. Each step's
# screenshot stays in OUTDIR. Ends with "N passed, N failed"; the exit status is 0 only when
# nothing failed. E2E_PRELOAD, when set, is preloaded into the program (LD_PRELOAD), and only
# into it.
set -uo pipefail
PROGRAM=${1:?usage: selvane_wayland_check.sh PROGRAM OUTDIR ASSETS}
OUT=${2:?usage: selvane_wayland_check.sh PROGRAM OUTDIR ASSETS}
ASSETS=${3:?usage: selvane_wayland_check.sh PROGRAM OUTDIR ASSETS}
PROGRAM=$(readlink -f "$PROGRAM")
# shellcheck source-path=SCRIPTDIR source=selvane_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/selvane_lib.sh"
HOST=${E2E_TRAY:?run me under run_under_xvfb.sh}
INPUT=${E2E_INPUT_DISPLAY:?run me under run_in_weston.sh}
work=$(mktemp -d)
PID=''
cleanup() {
    if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then kill "$PID"; wait "$PID"; fi
    rm -rf "$work"
}
trap cleanup EXIT

# The pointer and keyboard of Weston's seat.
input() { DISPLAY=$INPUT xdotool "$@"; }
# The pointer rests outside Weston's window, so that neither the pointer nor a hover look
# shows in a screenshot, and so that it enters the window anew where the next click puts it.
PARK=${E2E_POINTER_PARK:?run me under run_in_weston.sh} OUTPUT=${E2E_OUTPUT_SIZE:?}
rest() {
    # Weston keeps drawing its pointer where it left the window: at the output's corner.
    input mousemove 0 $((${OUTPUT#*x} - 1))
    # shellcheck disable=SC2086  # "X Y"
    input mousemove $PARK
}
# Whether the compositor's pointer is at X Y of the output (its cursor's picture covers it).
pointer_at() {
    weston-debug scene-graph | awk -v x="$1" -v y="$2" '
        /role wl_pointer-cursor/ { c = 1; next }
        c && /position:/ { gsub(/->|[^0-9-]+/, " "); split($0, p, " ")
                           found = p[1] <= x && x < p[3] && p[2] <= y && y < p[4]; c = 0 }
        END { exit !found }'
}
# click X Y: at window coordinates, once the compositor has the pointer there.
click() {
    input mousemove $((WX + $1)) $((WY + $2))
    until_true 2 pointer_at $((WX + $1)) $((WY + $2))
    input click 1
    sleep 0.2
    rest
}

# The windows titled "Selvane 3.3": "X Y W H CX CY CW CH", the frame and the client area.
windows() { "$RUNNER" --windows 'Selvane 3.3'; }
# The main window's line: by its 800 x 480 client area, or once that was seen, by the size
# of its frame (a window shown again may not have told its client area yet).
FW='' FH=''
main_line() {
    windows | awk -v fw="$FW" -v fh="$FH" '
        ($7 == 800 && $8 == 480) || ($3 == fw && $4 == fh) {print; exit}' | grep .
}
# A message box: a titled window with a smaller client area.
box_line() { windows | awk '$7 > 0 && $7 < 800 && $8 < 480 {print; exit}' | grep .; }
has_box() { box_line >/dev/null; }
# FX FY FW FH and WX WY, the main window's frame and client area on the output; the client
# area lies in the frame where the first show had it.
find_window() {
    local line
    line=$(until_true "${1:-30}" main_line >/dev/null && main_line) || return 1
    read -r FX FY FW FH WX WY _ _ <<<"$line"
    if [ -z "${DX:-}" ]; then DX=$((WX - FX)) DY=$((WY - FY)); fi
    WX=$((FX + DX)) WY=$((FY + DY))
}
shown_where_it_was() { [ "$(main_line | cut -d' ' -f1-4)" = "$FX $FY $FW $FH" ]; }
has_main() { main_line >/dev/null; }
no_main_window() { ! has_main; }

# host_open: "Open" in the menu of the program's StatusNotifierItem, as a host picks it: the
# item exports the menu as com.canonical.dbusmenu, and the host sends a "clicked" event for
# the entry the user picks.
host_open() {
    local item menu id
    item=$("$E2E_XVFB_RUNNER" --sni-items | head -1)
    [ -n "$item" ] || return 1
    menu=$(dbus-send --session --print-reply=literal --dest="${item%%/*}" "/${item#*/}" \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:Menu \
        2>/dev/null | grep -oE '/[^ ]+' | head -1)
    id=$(dbus-send --session --print-reply --dest="${item%%/*}" "$menu" \
        com.canonical.dbusmenu.GetLayout int32:0 int32:1 array:string:label 2>/dev/null |
        awk '/int32/ {id = $2} /string "Open"/ {print id; exit}')
    [ -n "$id" ] || return 1
    dbus-send --session --type=method_call --dest="${item%%/*}" "$menu" \
        com.canonical.dbusmenu.Event "int32:$id" string:clicked variant:int32:0 uint32:0
}

# The settings the user saved: the design defaults.
printf '59\r\n-18\r\n1\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n' >"$work/svpref.ini"
start() {
    (
        cd "$work" || exit
        if [ -n "${E2E_PRELOAD:-}" ]; then export LD_PRELOAD=$E2E_PRELOAD; fi
        exec "$PROGRAM"
    ) >>"$OUT/program.log" 2>&1 &
    PID=$!
}

rest
start
find_window 30
expect "the window comes up as a Wayland client" test -n "${WX:-}"
[ -n "${WX:-}" ] || { summary "selvane under Wayland ($HOST)"; exit 1; }
client_800x480() { windows | awk '$7 == 800 && $8 == 480 {f = 1} END {exit !f}'; }
expect "its client area is the fixed 800 x 480 under Qt's decorations" client_800x480
title=$((WY - FY)) left=$((WX - FX)) right=$((FX + FW - WX - 800)) bottom=$((FY + FH - WY - 480))
expect "a title bar above it ($title px) and thin borders ($left, $right, $bottom px)" \
    test "$title" -ge 20 -a "$left" -le 10 -a "$right" -le 10 -a "$bottom" -le 10
expect "the whole window lies on the output" \
    test "$FX" -ge 0 -a "$FY" -ge 0 -a $((FX + FW)) -le "${OUTPUT%x*}" -a $((FY + FH)) -le "${OUTPUT#*x}"
sleep 3 # the start-up tick and the phase animation
snap 01-window
crop 01-window 800x480+0+0 window

# title_whole SHOT X Y W H: the title in the title bar at X Y (W x H on the output) is drawn
# whole: its text lies between the bar's icon and its buttons without touching either end
# of that stretch, where Qt's decorations cut a title that does not fit. The text is black
# on the light bar of the active window, grey on an inactive one's.
TITLE_TEXT=''
title_whole() {
    local tw th tx ty span=$(($4 - 36 - 84))
    read -r tw th tx ty < <(convert "$OUT/$1.png" -crop "${span}x$(($5 - 4))+$(($2 + 36))+$(($3 + 2))" \
        +repage -colorspace Gray -threshold 87% -negate -trim -format '%w %h %X %Y' info: |
        tr -d '+')
    TITLE_TEXT="${tw}x$th at +$tx+$ty of $span px"
    [ "$tw" -ge 30 ] && [ "$th" -ge 8 ] && [ "$tx" -gt 0 ] && [ $((tx + tw)) -lt "$span" ]
}
expect "the title is drawn whole in its bar" title_whole 01-window "$FX" "$FY" "$FW" "$title"
echo "     title text: $TITLE_TEXT"

# The map, 1:1 at 311,235, but for the marker at 30°N 180°W (the design defaults' place).
mask=(-fill black -draw "rectangle 0,15 45,105")
convert "$OUT/window.png" -crop 360x180+311+235 +repage "${mask[@]}" "$OUT/map-shown.png"
convert "$ASSETS/map.png" "${mask[@]}" "$OUT/map-expected.png"
n=$(differing map-shown map-expected)
expect "the map is drawn at its place ($n pixels differ)" test "$n" -le 20
# The picture buttons in their normal look over the background.
convert "$ASSETS/Image29.png" \
    "$ASSETS/exitimg.png" -geometry +690+16 -composite \
    "$ASSETS/hideimg.png" -geometry +690+45 -composite \
    "$ASSETS/saveimg.png" -geometry +690+74 -composite \
    "$ASSETS/changeimg.png" -geometry +690+101 -composite \
    "$ASSETS/Helpimg.png" -geometry +690+130 -composite \
    -crop 110x140+686+12 +repage "$OUT/buttons-expected.png"
crop 01-window 110x140+686+12 buttons-shown
n=$(differing buttons-shown buttons-expected)
expect "the five picture buttons over the background ($n pixels differ)" test "$n" -le 20
# The Moon: one of the 28 phase pictures in its place.
best='' best_n=999999
for k in $(seq 28); do
    moon_is 01-window "$k"
    if [ "$MOON_DIFF" -lt "$best_n" ]; then best=$k best_n=$MOON_DIFF; fi
done
expect "the Moon shows phase picture Image$best ($best_n pixels differ)" test "$best_n" -le 20
# The read-outs: the Moon's times, percent and distance, and the Sun's times, written in
# their panels (white on the dark one, dark on the light one).
moon_text=$(convert "$OUT/window.png" -crop 100x150+694+168 +repage -colorspace Gray \
    -threshold 70% -format '%[fx:int(w*h*mean)]' info:)
sun_text=$(convert "$OUT/window.png" -crop 90x85+694+345 +repage -colorspace Gray \
    -threshold 30% -negate -format '%[fx:int(w*h*mean)]' info:)
expect "the Moon's read-outs are written ($moon_text light pixels)" test "$moon_text" -ge 400
expect "the Sun's read-outs are written ($sun_text dark pixels)" test "$sun_text" -ge 250

# SAVE SETTINGS after a click on "Summer Time": the box says so, its OK closes it, and the
# file holds the change.
click 523 15 # "Summer Time"
click 740 82 # SAVE SETTINGS
box=$(until_true 10 box_line >/dev/null && box_line)
expect "SAVE SETTINGS shows its box" test -n "$box"
if [ -n "$box" ]; then
    snap 02-saved-box
    read -r fx fy fw _ bx by bw bh <<<"$box"
    expect "the box's title is drawn whole in its bar" title_whole 02-saved-box "$fx" "$fy" "$fw" $((by - fy))
    echo "     title text: $TITLE_TEXT"
    # Its one button, OK, at the lower right; Return on it if the click left the box.
    input mousemove $((bx + bw - 52)) $((by + bh - 24)) click 1
    rest
    until_true 3 not has_box || input key Return
    expect "its OK closes the box" until_true 5 not has_box
fi
expect "svpref.ini is written with summer time on (its fifth line 1)" \
    test "$(sed -n 5p "$work/svpref.ini" | tr -d '\r')" = 1
expect "and keeps its twelve lines" test "$(wc -l <"$work/svpref.ini")" = 12

# MINIMIZE.
if [ "$HOST" = none ]; then
    click 740 53
    sleep 2 # a minimize, had there been one, would have taken the window off at once
    expect "without a notification area MINIMIZE leaves the window on the screen" \
        shown_where_it_was
    snap 03-after-minimize
    moon_is 03-after-minimize "$best"
    expect "which still shows the Moon ($MOON_DIFF pixels differ)" test "$MOON_DIFF" -le 20
else
    item=$("$E2E_XVFB_RUNNER" --sni-items | head -1)
    expect "the icon is a StatusNotifierItem registered with the host ($item)" test -n "$item"
    click 740 53
    expect "with a StatusNotifierItem host MINIMIZE hides the window" until_true 5 no_main_window
    snap 03-hidden
    expect "the item's menu has \"Open\"" host_open
    expect "\"Open\" from the host brings the window back" find_window 10
    sleep 1
    snap 04-back
    moon_is 04-back "$best"
    expect "with the Moon as it was ($MOON_DIFF pixels differ)" test "$MOON_DIFF" -le 20
fi
click 740 24 # EXIT
expect_end EXIT
expect "closing after the save leaves the file as saved" \
    test "$(sed -n 5p "$work/svpref.ini" | tr -d '\r')" = 1
# A saved "start minimized": a second after the start the start-up tick does what MINIMIZE
# does.
sed -i '11s/^0/1/' "$work/svpref.ini"
start
find_window 30
expect "started minimized, the window comes up first" test -n "${WX:-}"
sleep 3 # the start-up tick and the phase animation
snap 05-started-minimized
if [ "$HOST" = none ]; then
    expect "without a notification area it stays shown" has_main
else
    expect "with a StatusNotifierItem host the start-up tick hides it" until_true 5 no_main_window
    expect "the item's menu has \"Open\"" host_open
    expect "\"Open\" brings it back" find_window 10
fi
find_window 5 && click 740 24 # EXIT
expect_end EXIT

# The notification area's host ends while the window is hidden to it: the window comes
# back by itself.
if [ "$HOST" != none ] && [ -n "${E2E_TRAY_PID:-}" ]; then
    sed -i '11s/^1/0/' "$work/svpref.ini"
    start
    find_window 30
    sleep 2 # the start-up tick
    click 740 53
    expect "MINIMIZE hides the window again" until_true 5 no_main_window
    kill "$E2E_TRAY_PID"
    expect "when the host ends, the window comes back by itself" find_window 10
    sleep 1
    snap 06-host-gone
    moon_is 06-host-gone "$best"
    expect "with the Moon as it was ($MOON_DIFF pixels differ)" test "$MOON_DIFF" -le 20
    click 740 24 # EXIT
    expect_end EXIT
fi

# Standard error stays clean: no line from the program or from Qt (such as the X11 tray
# notice that Qt looks up on other platforms). But for one thing: Qt 6.4's Wayland platform
# ends its event thread racing with the end of the program, and now and then that thread
# wakes a condition whose mutex is already gone, which Qt reports in these lines (seen in the
# sanitizer build under load, about one run in fifteen). They are shown, not counted.
teardown='^(QMutex: destroying locked mutex|QWaitCondition::wakeAll\(\): mutex (un)?lock failure \(Invalid argument\))$'
if grep -qE "$teardown" "$OUT/program.log"; then
    echo "     note: Qt's Wayland event thread at the program's end:"
    grep -E "$teardown" "$OUT/program.log" | sed 's/^/       /'
fi
if grep -qvE "$teardown" "$OUT/program.log"; then
    bad "the program wrote to standard error:"
    grep -vE "$teardown" "$OUT/program.log" | sed 's/^/    /' | head -20
else
    ok "the program wrote nothing else to standard error"
fi
summary "selvane under Wayland ($HOST)"
