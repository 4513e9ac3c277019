# SPDX-License-Identifier: GPL-3.0-or-later
# selvane_lib.sh — sourced by the end-to-end checks of the real program, which run inside
# run_under_xvfb.sh. Before sourcing, set OUT (the folder for the screenshots and logs).
# Gives the counting (ok, bad, summary), the program's start and end, its windows, clicks
# at window coordinates, screenshots with crops and pixel comparisons, and the
# notification-area icon with its menu.
# shellcheck shell=bash disable=SC2034  # RUNNER, WX and WY are the sourcing script's too
RUNNER=${E2E_RUNNER:?run me under run_under_xvfb.sh}
mkdir -p "$OUT"
rm -f "$OUT"/*.png "$OUT"/*.log

pass=0 fail=0
ok() { echo "ok   - $*"; pass=$((pass + 1)); }
bad() { echo "FAIL - $*"; fail=$((fail + 1)); }
# expect DESCRIPTION COMMAND...: one check.
expect() {
    local desc=$1; shift
    if "$@"; then ok "$desc"; else bad "$desc"; fi
}
not() { ! "$@"; }
gone() { ! kill -0 "$1" 2>/dev/null; }
# until_true SECONDS COMMAND...: runs COMMAND until it succeeds.
until_true() {
    local secs=$1 i; shift
    for ((i = 0; i < secs * 10; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
summary() {
    echo "$1: $pass passed, $fail failed"
    [ "$fail" = 0 ]
}

# ---------------------------------------------------------------- windows ---

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
net_wm_state_has() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q "$2"; }
skips_taskbar() { net_wm_state_has "$1" _NET_WM_STATE_SKIP_TASKBAR; }
# The program's own icon set, which begins with its 16 x 16 picture: openbox gives a window
# without an icon a 48 x 48 one of its own.
has_own_icon() { xprop -id "$1" -notype -len 8 _NET_WM_ICON 2>/dev/null | grep -q 'Icon (16 x 16)'; }
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state:/ {print $3}'; }
iconic() { [ "$(wm_state "$1")" = Iconic ]; }
# The visible windows titled "Selvane 3.3" as "ID W H", one a line.
titled_windows() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Selvane 3\.3$' 2>/dev/null); do
        viewable "$id" || continue
        read -r _ _ w h < <("$RUNNER" --geometry "$id")
        echo "$id $w $h"
    done
}
# wait_window SECONDS WxH|small: waits for a titled window of that size (small: a message
# box, smaller than the window); prints its id.
wait_window() {
    local secs=$1 want=$2 i id w h
    for ((i = 0; i < secs * 10; i++)); do
        while read -r id w h; do
            [ -z "$id" ] && continue
            if [ "$want" = small ]; then
                [ "$w" -lt 800 ] && [ "$h" -lt 480 ] && { echo "$id"; return 0; }
            elif [ "${w}x$h" = "$want" ]; then
                echo "$id"
                return 0
            fi
        done < <(titled_windows)
        sleep 0.1
    done
    return 1
}
# The program's main window, shown or not (it keeps its id while hidden).
main_window() {
    local id
    for id in $(xdotool search --name '^Selvane 3\.3$' 2>/dev/null); do
        read -r _ _ w h < <("$RUNNER" --geometry "$id")
        [ "${w}x$h" = 800x480 ] && { echo "$id"; return 0; }
    done
    return 1
}
# WIN, WX and WY: the shown main window and its client area's place on the screen.
find_window() {
    WIN=$(wait_window "${1:-30}" 800x480) || { WIN=''; return 1; }
    read -r WX WY _ _ < <("$RUNNER" --geometry "$WIN")
}
# click X Y [BUTTON]: at window coordinates; the pointer then rests off the window, so no
# hover picture or map read-out shows.
click() {
    xdotool mousemove $((WX + $1)) $((WY + $2))
    sleep 0.1
    xdotool click "${3:-1}"
    sleep 0.2
    xdotool mousemove 0 0
}
# press_ok BOX: the one button of a message box, at its lower right; Return if it stays.
press_ok() {
    local bx by bw bh
    read -r bx by bw bh < <("$RUNNER" --geometry "$1")
    xdotool mousemove $((bx + bw - 52)) $((by + bh - 24)) click 1
    xdotool mousemove 0 0
    until_true 3 not viewable "$1" && return 0
    xdotool windowactivate --sync "$1" key Return 2>/dev/null
    until_true 3 not viewable "$1"
}

# --------------------------------------------------------------- program ---

# start_program DIR [EXECUTABLE]: PID, the program started in DIR as a user would, its
# output appended to $OUT/program.log.
start_program() {
    (cd "$1" && exec "${2:-$PROGRAM}") >>"$OUT/program.log" 2>&1 &
    PID=$!
}
# expect_end WHAT: the program ends by itself after WHAT, with status 0.
expect_end() {
    local code
    if until_true 30 gone "$PID"; then
        wait "$PID"
        code=$?
        expect "$1 ends the program with status 0 (got $code)" test "$code" = 0
    else
        bad "the program still runs 30 s after $1: stopping it"
        kill "$PID" 2>/dev/null
        wait "$PID" 2>/dev/null
    fi
    PID=''
}

# ------------------------------------------------------------ screenshots ---

snap() { "$RUNNER" --snap "$OUT/$1.png"; }
# crop SHOT WxH+X+Y OUT: a region of a screenshot, X and Y in window coordinates.
crop() {
    local geo=$2 size pos x y
    size=${geo%%+*} pos=${geo#*+}
    x=${pos%%+*} y=${pos#*+}
    convert "$OUT/$1.png" -crop "$size+$((WX + x))+$((WY + y))" +repage "$OUT/$3.png"
}
# Pixels that differ by more than a few percent between two pictures of one size.
differing() { compare -metric AE -fuzz 4% "$OUT/$1.png" "$OUT/$2.png" null: 2>&1 | cut -d' ' -f1; }
same() { [ "$(differing "$1" "$2")" -le "${3:-0}" ]; }
# The colour at window coordinates X Y of a screenshot, as RRGGBB.
pixel() { convert "$OUT/$1.png" -format "%[hex:p{$((WX + $2)),$((WY + $3))}]" info: | cut -c1-6; }
# The spread of the grey levels of a region (0..1000): 0 for a flat one.
spread() {
    convert "$OUT/$1.png" -crop "$2" +repage -colorspace Gray \
        -format '%[fx:int(1000*standard_deviation)]' info:
}
MOON_DIFF=''
# moon_is SHOT K: the phase picture in Panel1 is Image K of ASSETS ("+/- 1 day" masked).
moon_is() {
    local top=5 label
    [ "$2" = 25 ] && top=8
    [ "$2" = 28 ] && top=2
    label=(-fill black -draw "rectangle 0,$((289 - top + 5)) 45,299")
    convert "$OUT/$1.png" -crop "300x300+$((WX + 5))+$((WY + top))" +repage "${label[@]}" \
        "$OUT/moon-shown.png"
    convert "$ASSETS/Image$2.png" "${label[@]}" "$OUT/moon-expected.png"
    MOON_DIFF=$(differing moon-shown moon-expected)
    rm -f "$OUT/moon-shown.png" "$OUT/moon-expected.png"
    [ "$MOON_DIFF" -le 20 ]
}
# wait_moon SHOT K: up to 6 s for the animation to reach Image K; leaves SHOT.
wait_moon() {
    local i
    for i in $(seq 12); do
        snap "$1"
        moon_is "$1" "$2" && return 0
        sleep 0.5
    done
    return 1
}

# ------------------------------------------------------ notification area ---

# The icon's place "X Y W H", waiting up to SECONDS for it.
tray_icon() {
    local i
    for ((i = 0; i < $1 * 10; i++)); do
        "$RUNNER" --tray-icon "$(basename "$PROGRAM")" && return 0
        sleep 0.1
    done
    return 1
}
docked() { tray_icon "$1" >/dev/null; }
# The largest top-level window mapped since the list in $OUT/.before: "ID X Y W H".
new_window() {
    local id x y w h best='' area=0
    for id in $(comm -13 "$OUT/.before" <("$RUNNER" --toplevels)); do
        read -r x y w h <<<"$("$RUNNER" --geometry "$id")"
        if [ $((w * h)) -gt $area ]; then area=$((w * h)); best="$id $x $y $w $h"; fi
    done
    [ -n "$best" ] && echo "$best"
}
# open_menu BUTTON SHOT: clicks the icon, waits for a menu window; MENU is "ID X Y W H".
open_menu() {
    local icon ix iy iw ih
    icon=$(tray_icon 5) || { MENU=''; return 1; }
    read -r ix iy iw ih <<<"$icon"
    "$RUNNER" --toplevels >"$OUT/.before"
    xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click "$1"
    MENU=''
    until_true 5 new_window >/dev/null || return 1
    sleep 0.5
    MENU=$(new_window)
    snap "$2"
    local _id _x _y w h
    read -r _id _x _y w h <<<"$MENU"
    [ "$w" -gt 30 ] && [ "$h" -gt 20 ]
}
# PROPERTY of the program's StatusNotifierItem, as dbus-send prints it.
sni_item_property() {
    local item
    item=$("$RUNNER" --sni-items | head -1)
    [ -n "$item" ] || return 1
    dbus-send --session --print-reply --dest="${item%%/*}" "/${item#*/}" \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem "string:$1" 2>&1
}

# menu_choose N: the menu's Nth item by the keyboard ("Open" 1, "Reminders…" 2, "Exit" 3; the separator is
# skipped), as the host draws it: Qt's own menu or the host's rendering of the exported one.
menu_choose() {
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; sleep 0.15; done
    xdotool key Return
    sleep 0.3
    xdotool mousemove 0 0
}
