#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# selvane_check.sh PROGRAM RESTARTING OUTDIR ASSETS — runs inside run_under_xvfb.sh with a
# window manager and a notification area (trayer or xfce4-panel). Uses the program as a
# user does, from a quiet first start in an empty folder: a place from the map, a time zone and
# summer time saved and found again by a second start; the year, month and day lists with
# the phase picture and the fish days; MINIMIZE and the icon's menu; a saved "start
# minimized"; and, with RESTARTING (the program built with a restart interval of seconds),
# the periodic restart. Every run ends through the program's own EXIT or "Exit". Each step's
# screenshot stays in OUTDIR. Ends with "N passed, N failed"; the exit status is 0 only when
# nothing failed.
set -uo pipefail
PROGRAM=${1:?usage: selvane_check.sh PROGRAM RESTARTING OUTDIR ASSETS}
RESTARTING=${2:?usage: selvane_check.sh PROGRAM RESTARTING OUTDIR ASSETS}
OUT=${3:?usage: selvane_check.sh PROGRAM RESTARTING OUTDIR ASSETS}
ASSETS=${4:?usage: selvane_check.sh PROGRAM RESTARTING OUTDIR ASSETS}
PROGRAM=$(readlink -f "$PROGRAM") RESTARTING=$(readlink -f "$RESTARTING")
# shellcheck source-path=SCRIPTDIR source=selvane_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/selvane_lib.sh"
HOST=${E2E_TRAY:?}
work=$(mktemp -d)
PID=''
cleanup() {
    if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then kill "$PID"; wait "$PID"; fi
    rm -rf "$work"
}
trap cleanup EXIT
folder=$work/user
mkdir -p "$folder"

# The calendar's day cell of day D of January 2000 (a Saturday the 1st; weeks start on
# Sunday): the grid's cells are 36 x 17 with 1 pixel lines inside its 2 pixel frame, under
# the row of weekday names.
jan2000_cell() {  # D -> "X Y", the cell's left and top in window coordinates
    local i=$(($1 + 5))
    echo "$((408 + (i % 7) * 37)) $((106 + (1 + i / 7) * 18))"
}
click_jan2000() { local x y; read -r x y < <(jan2000_cell "$1"); click $((x + 18)) $((y + 8)); }

# ----------------------------------------------------------- first start ---
xdotool mousemove 0 0
snap 00-desktop
"$RUNNER" --toplevels >"$OUT/.before"
start_program "$folder"
find_window 30
expect "a first start shows the window, 800 x 480" test -n "$WIN"
expect "and no box: no settings file is no failure" not wait_window 2 small
[ -n "$WIN" ] || { summary "selvane ($HOST)"; exit 1; }
expect "titled \"Selvane 3.3\"" test "$(xprop -id "$WIN" _NET_WM_NAME | cut -d'"' -f2)" = "Selvane 3.3"
expect "not in the taskbar (_NET_WM_STATE_SKIP_TASKBAR)" skips_taskbar "$WIN"
expect "with its icon (_NET_WM_ICON), set after the first frame" until_true 5 has_own_icon "$WIN"
icon=$(tray_icon 10)
expect "the icon is docked in the notification area ($icon)" test -n "$icon"
read -r IX IY IW IH <<<"${icon:-0 0 1 1}"
sleep 3  # the start-up tick and the phase animation
snap 02-first-start
convert "$OUT/00-desktop.png" -crop "${IW}x$IH+$IX+$IY" +repage "$OUT/tray-empty.png"
convert "$OUT/02-first-start.png" -crop "${IW}x$IH+$IX+$IY" +repage "$OUT/tray-icon.png"
expect "the icon is drawn there ($(differing tray-empty tray-icon) pixels changed)" \
    test "$(differing tray-empty tray-icon)" -ge 20
expect "the map is drawn" test "$(spread 02-first-start "360x180+$((WX + 311))+$((WY + 235))")" -gt 50

# The tip. A StatusNotifierItem carries it over D-Bus, where its text is read; Qt's XEmbed
# icon shows its own tip window on hover, whose size tells its three lines.
if [ "$HOST" = xfce4-panel ]; then
    items=$("$RUNNER" --sni-items)
    expect "the icon is a StatusNotifierItem registered with the watcher ($items)" test -n "$items"
    embedded=$(xdotool search --classname "^$(basename "$PROGRAM")\$" 2>/dev/null | while read -r id; do
        read -r _ _ w h < <("$RUNNER" --geometry "$id"); [ "$w" -le 64 ] && [ "$w" -gt 1 ] && echo "$id"
    done)
    expect "and no window of the program is embedded as an icon" test -z "$embedded"
    tip=$(sni_item_property ToolTip)
    echo "$tip" >"$OUT/sni-tooltip.log"
    # The three lines of what the Moon is doing, the text as it is for the clock now.
    phase='(new moon|waxing crescent|first quarter|waxing gibbous|full moon|waning gibbous|last quarter|waning crescent)'
    expect "its tip's first line names the phase and the lit percent" \
        grep -Eqx "[[:space:]]*string \"Selvane — $phase, [0-9]{1,3} %" <<<"$tip"
    expect "its second line the next principal phase" \
        grep -Eqx '(New moon|First quarter|Full moon|Last quarter) (today at [0-9]{2}:[0-9]{2}|tomorrow: .+, [0-9]{2}:[0-9]{2}|in [0-9]+ days: .+, [0-9]{2}:[0-9]{2})' <<<"$tip"
    expect "its third line whether the Moon is up, with its next rise or set" \
        grep -Eqx 'Moon (up, sets|down, rises) [0-9]{2}:[0-9]{2}"' <<<"$tip"
else
    "$RUNNER" --toplevels >"$OUT/.before"
    xdotool mousemove $((IX + IW / 2)) $((IY + IH / 2))
    tipwin=''
    until_true 10 new_window >/dev/null && sleep 0.5 && tipwin=$(new_window)
    snap 03-tip
    read -r _ _ _ TW TH <<<"${tipwin:-0 0 0 0 0}"
    # Three lines of what the Moon is doing ("Full moon in 3 days: Thu 24 Dec, 02:28" the
    # longest): about 200 to 320 pixels wide with the margins, three lines high.
    expect "resting on the icon shows the three-line tip (${TW}x$TH)" \
        test "$TW" -ge 160 -a "$TW" -le 400 -a "$TH" -ge 40 -a "$TH" -le 90
    xdotool mousemove 0 0
    sleep 0.5
fi

# ------------------------------------------- place, zone, summer time, save ---
# 59°N 18°E is the map's pixel 198,31 (column 180 - longitude, west positive; row 90 - latitude).
xdotool mousemove $((WX + 311 + 190)) $((WY + 235 + 40))
sleep 0.2
xdotool mousemove $((WX + 311 + 198)) $((WY + 235 + 31)) click 1
xdotool mousemove 0 0
# The zone +1 (index 13): the list's first shown entry, Home, then 13 entries down.
click 360 30
xdotool key Home
for _ in $(seq 13); do xdotool key Down; done
click 523 15 # "Summer Time"
sleep 1
snap 04-place-zone-summer
click 740 82 # SAVE SETTINGS
box=$(wait_window 10 small)
expect "SAVE SETTINGS answers with a box" test -n "$box"
if [ -n "$box" ]; then snap 05-saved-box; press_ok "$box"; fi
# Lines 0 and 1 the list indices of 59°N (89 - 59) and 18°E (181 + 18), 7 and 8 their
# hundredths, kept from the first start's Greenwich (51°N.48 00°E.00: the checks run in
# UTC, a zone without a place of its own); 2 the whole hours of zone +1 plus the summer hour, 3 the zone's index,
# 4 summer time on; fish days, half hour, week start, start minimized and the coordinate
# format as they were: CR LF after every line, as the defaults end.
printf '30\r\n199\r\n2\r\n13\r\n1\r\n0\r\n0\r\n48\r\n0\r\n0\r\n0\r\n0\r\n' >"$work/expected.ini"
cp "$folder/svpref.ini" "$OUT/svpref-saved.ini" 2>/dev/null
expect "svpref.ini holds the twelve expected lines" cmp -s "$folder/svpref.ini" "$work/expected.ini"
sleep 11  # the map's read-out and cross-hair are gone after 10 s
snap 06-saved
# The read-outs: the place in both formats, today's rise, transit and set times of the Moon
# and the Sun (not the distance, which follows the clock), and the summer-time box.
readouts() {
    crop "$1" 360x18+311+413 "$1-place"
    convert "$OUT/$1.png" \( -clone 0 -crop "100x80+$((WX + 697))+$((WY + 180))" \) \
        \( -clone 0 -crop "100x95+$((WX + 697))+$((WY + 340))" \) -delete 0 -append +repage \
        "$OUT/$1-times.png"
    crop "$1" 14x14+516+8 "$1-summer"
}
readouts 02-first-start
readouts 06-saved
expect "the place's read-out shows the new place" not same 02-first-start-place 06-saved-place 20
expect "the times follow the new place and zone" not same 02-first-start-times 06-saved-times 20
click 740 24 # EXIT
expect_end EXIT
expect "closing after the save leaves the file as saved" cmp -s "$folder/svpref.ini" "$work/expected.ini"

# ---------------------------------------------------------- second start ---
start_program "$folder"
find_window 30
expect "a second start shows the window, without a box" test -n "$WIN" -a -z "$(wait_window 0 small)"
[ -n "$WIN" ] || { summary "selvane ($HOST)"; exit 1; }
sleep 3
snap 07-second-start
readouts 07-second-start
expect "it shows the saved place ($(differing 06-saved-place 07-second-start-place) pixels differ)" \
    same 06-saved-place 07-second-start-place 5
expect "and the same times, so the same zone ($(differing 06-saved-times 07-second-start-times) pixels differ)" \
    same 06-saved-times 07-second-start-times 5
expect "with summer time checked" same 06-saved-summer 07-second-start-summer 0
# The marker, a white ring at map 196..199, 29..32, shows one second in three.
ring=0
for _ in $(seq 8); do
    snap blink
    ring=$(convert "$OUT/blink.png" -crop "4x4+$((WX + 311 + 196))+$((WY + 235 + 29))" +repage \
        -colorspace Gray -format '%[fx:int(255*maxima)]' info:)
    [ "$ring" -ge 200 ] && break
    sleep 0.4
done
rm -f "$OUT/blink.png"
expect "the marker blinks at 59°N 18°E" test "$ring" -ge 200

# --------------------------------------------- year, month and day lists ---
# 2000 from the year list (its first shown entry, then typed), 1 from the month list.
click 330 110
xdotool type --delay 50 2000
sleep 4
snap 08-december-2000
click 380 110
xdotool key Home
sleep 4
snap 09-january-2000
phases() { crop "$1" 190x140+110+312 "$1-phases"; crop "$1" 90x45+706+275 "$1-moon"; }
phases 07-second-start
phases 08-december-2000
phases 09-january-2000
expect "the year list changes the principal-phase days" not same 07-second-start-phases 08-december-2000-phases 20
expect "the month list changes them again" not same 08-december-2000-phases 09-january-2000-phases 20
# 6 January 2000 is the model's new moon (slot 1, Image24), 21 January its full moon (slot
# 17, Image13).
expect_moon() {  # SHOT K DAY
    local r=0
    wait_moon "$1" "$2" || r=1
    expect "$3 January 2000 shows Image$2 ($MOON_DIFF pixels differ)" test $r = 0
}
click_jan2000 6
expect_moon 10-jan-06 24 6
click_jan2000 21
expect_moon 11-jan-21 13 21
phases 10-jan-06
phases 11-jan-21
expect "a day of the same month keeps the principal-phase days" same 10-jan-06-phases 11-jan-21-phases 5
expect "and changes the percent and the distance" not same 10-jan-06-moon 11-jan-21-moon 10
# The map stays as it is, the marker's corner and the arrow pieces masked.
mask=(-fill black -draw "rectangle 160,0 240,75")
convert "$OUT/11-jan-21.png" -crop "360x180+$((WX + 311))+$((WY + 235))" +repage "${mask[@]}" \
    "$OUT/map-shown.png"
convert "$ASSETS/map.png" "${mask[@]}" "$OUT/map-expected.png"
expect "the map is its picture ($(differing map-shown map-expected) pixels differ)" same map-shown map-expected 20

# The fish days: lime cells in the calendar (Part of the window's calendar colours).
lime_days() {
    local d x y c
    for d in $(seq 31); do
        read -r x y < <(jan2000_cell "$d")
        c=$(pixel "$1" $((x + 6)) $((y + 9)))
        [ "$c" = 00FF00 ] && echo -n "$d "
    done
    echo
}
expect "no day is marked before the fish-day box" test -z "$(lime_days 11-jan-21 | tr -d ' ')"
click 525 223 # "Show Good Fish Days"
sleep 1.5
snap 12-fish-days
marked=$(lime_days 12-fish-days)
# The model's good fish days of January 2000.
expect "the fish-day box marks days 1-3, 6-11, 19-23 and 31 (marked: $marked)" \
    test "$marked" = "1 2 3 6 7 8 9 10 11 19 20 21 22 23 31 "
click 525 223
sleep 1.5
snap 13-fish-days-off
expect "unchecked, the marks are gone" test -z "$(lime_days 13-fish-days-off | tr -d ' ')"

# ------------------------------------------------ MINIMIZE and the menu ---
click 740 53 # MINIMIZE
expect "MINIMIZE hides the window" until_true 5 not viewable "$WIN"
snap 14-hidden
expect "the icon stays docked" docked 5
# The program's menu is its own window (Qt's menu, of the program's WM_CLASS), or, where
# the host draws the menus, the one the item exports over D-Bus.
own_menu() {
    local class
    class=$(xprop -id "${MENU%% *}" WM_CLASS 2>/dev/null | cut -d'"' -f2)
    [ "$class" = "$(basename "$PROGRAM")" ] && return 0
    [ "$HOST" = xfce4-panel ] && ! grep -q '"/NO_DBUSMENU"' <<<"$(sni_item_property Menu)"
}
right_menu() { open_menu 3 15-menu-right-click && own_menu; }
expect "a right click on the icon opens the program's menu" right_menu
xdotool key Escape
sleep 0.5
left_menu() { open_menu 1 "$1" && own_menu; }
expect "a left click on the icon opens the program's menu" left_menu 16-menu-left-click
menu_choose 1 # "Open"
expect "\"Open\" brings the window back" until_true 5 viewable "$WIN"
expect "still out of the taskbar" until_true 3 skips_taskbar "$WIN"
sleep 1
snap 17-reopened
moon_is 17-reopened 13
expect "with the day as it was: Image13 ($MOON_DIFF pixels differ)" test "$MOON_DIFF" -le 20
phases 17-reopened
expect "and the read-outs as they were" same 11-jan-21-phases 17-reopened-phases 5
expect "the menu again" left_menu 18-menu-exit
menu_choose 3 # "Exit"
expect_end "\"Exit\" in the menu"

# ------------------------------------------------------- start minimized ---
start_program "$folder"
find_window 30
sleep 2
click 523 95 # "Start Program Minimized"
click 740 82 # SAVE SETTINGS
box=$(wait_window 10 small)
[ -n "$box" ] && press_ok "$box"
expect "the saved file has \"start minimized\" on (line 10 \"1\")" \
    test "$(sed -n 11p "$folder/svpref.ini" | tr -d '\r')" = 1
click 740 24 # EXIT
expect_end EXIT
start_program "$folder"
shown=$(wait_window 30 800x480)
expect "started minimized, the window shows first" test -n "$shown"
WIN=$(main_window)
expect "then hides itself" until_true 10 not viewable "${WIN:-0}"
sleep 1
snap 19-started-minimized
expect "with the icon docked" docked 5
expect "whose menu" left_menu 20-menu-started-minimized
menu_choose 1
expect "brings the window back" until_true 5 viewable "${WIN:-0}"
find_window 5
snap 21-opened-after-start-minimized
click 740 24
expect_end EXIT

# --------------------------------------------------------------- restart ---
# The test build's program restarts after a few seconds instead of four hours. Its folder
# holds the settings saved above, but for "start minimized".
restart=$work/restart
mkdir -p "$restart"
cp "$work/expected.ini" "$restart/svpref.ini"
# The processes of this session running RESTARTING: a restarted instance inherits the
# session's token from the one that started it, which other sessions at the same time lack.
exe_pids() {
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/exe" 2>/dev/null)" = "$RESTARTING" ] &&
            grep -qzxF "SELVANE_E2E_TOKEN=${SELVANE_E2E_TOKEN:?}" "$p/environ" 2>/dev/null &&
            echo "${p#/proc/}"
    done
}
start_program "$restart" "$RESTARTING"
old=$PID
find_window 30
expect "the restarting program starts" test -n "$WIN"
if until_true 40 gone "$old"; then
    wait "$old"
    code=$?
    ok "the old instance ends by itself (status $code)"
    PID=''
    sleep 1
    mapfile -t now < <(exe_pids)
    expect "exactly one new instance runs (${now[*]})" test "${#now[@]}" = 1
    new=${now[0]:-}
    expect "it runs the same executable" \
        test -n "$new" -a "$(readlink "/proc/${new:-0}/exe")" = "$RESTARTING"
    expect "in the same folder" test "$(readlink "/proc/${new:-0}/cwd")" = "$restart"
    find_window 10
    expect "its window is shown" test -n "$WIN"
    snap 22-restarted
    click 740 24
    expect "its EXIT ends it" until_true 30 gone "${new:-0}"
    expect "and nothing runs the program then" test -z "$(exe_pids)"
else
    bad "the restarting program still runs after 40 s"
    kill "$old"
    wait "$old"
    PID=''
fi

if grep -q 'Sanitizer' "$OUT/program.log"; then bad "sanitizer reports in program.log"; fi
rm -f "$OUT/.before"
summary "selvane ($HOST)"
