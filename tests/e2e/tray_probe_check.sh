#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tray_probe_check.sh PROBE OUTDIR — runs inside run_under_xvfb.sh. Starts the tray probe
# and acts as a user would: looks for its icon in the notification area, rests the pointer
# on it for the tip, clicks it with the left and the right button and uses the menu.
# Checks what the probe reports and what is on screen; leaves the screenshots in OUTDIR.
# Ends with "N passed, N failed"; the exit status is 0 only when nothing failed.
set -uo pipefail
PROBE=${1:?usage: tray_probe_check.sh PROBE OUTDIR}
OUT=${2:?usage: tray_probe_check.sh PROBE OUTDIR}
# shellcheck source-path=SCRIPTDIR source=probe_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/probe_lib.sh"
HINT="Selvane tray probe: a tip shows only the first 63 characters of its hint"
TIP=${HINT:0:63}

# The largest top-level window mapped since the list in $OUT/.before: "X Y W H".
new_window() {
    local id x y w h best='' area=0
    for id in $(comm -13 "$OUT/.before" <("$RUNNER" --toplevels)); do
        read -r x y w h <<<"$("$RUNNER" --geometry "$id")"
        if [ $((w * h)) -gt $area ]; then area=$((w * h)); best="$x $y $w $h"; fi
    done
    [ -n "$best" ] && echo "$best"
}
mean_brightness() {  # PNG X Y W H -> 0..100
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -format '%[fx:int(100*mean)]' info:
}
snap() { "$RUNNER" --snap "$OUT/$1.png"; }

start_probe

# 1. Start-up: a notification area, the window kept out of the taskbar.
DESC="the probe finds a notification area"
check wait_line 'ready tray_available=1' 30 0
WIN=
for _ in $(seq 100); do WIN=$(probe_window) && break; sleep 0.1; done
DESC="the window is shown"; check test -n "$WIN"
DESC="StartMinimized keeps the window out of the taskbar"; check skips_taskbar "${WIN:-0}"

# 2. The icon in the notification area, by its pixels.
ICON=
for _ in $(seq 150); do ICON=$("$RUNNER" --tray-icon "$(basename "$PROBE")") && break; sleep 0.1; done
DESC="the icon is embedded in the notification area ($ICON)"; check test -n "$ICON"
read -r IX IY IW IH <<<"${ICON:-0 0 1 1}"
CX=$((IX + IW / 2)) CY=$((IY + IH / 2))
sleep 0.5
snap tray
COLOURS=$(convert "$OUT/tray.png" -crop "${IW}x${IH}+${IX}+${IY}" +repage -format %c histogram:info:- 2>/dev/null)
DESC="the icon's magenta is on screen"; check grep -qi '#FF00FF' <<<"$COLOURS"
DESC="the icon's cyan centre is on screen"
check test "$(convert "$OUT/tray.png" -format "%[hex:p{$CX,$CY}]" info: 2>/dev/null)" = 00FFFF

# 3. The tip, when the pointer rests on the icon.
xdotool mousemove 500 300
sleep 0.3
"$RUNNER" --toplevels >"$OUT/.before"
FROM=$(lines)
xdotool mousemove "$CX" "$CY"
DESC="the tip appears on hover"; check wait_line 'tooltip text=' 15 "$FROM"
DESC="the tip is the hint's first 63 characters"
check test "$(field 'tooltip text=' "$FROM")" = "PROBE tooltip text=$TIP"
sleep 0.7
snap tooltip
read -r TX TY TW TH <<<"$(new_window || echo 0 0 0 0)"
DESC="the tip's window is on screen ($TX,$TY ${TW}x$TH)"
check test "$TW" -gt 100 -a "$TH" -gt 10
DESC="the tip's window is drawn (light, with text)"
check test "$TW" -gt 0 -a "$(mean_brightness "$OUT/tooltip.png" "$TX" "$TY" "$TW" "$TH" 2>/dev/null || echo 0)" -gt 50

# 4. Hidden to the notification area.
xdotool mousemove 500 300
FROM=$(lines)
echo hide >&3
DESC="HideApplication reports the window hidden"; check wait_line 'hidden visible=0' 10 "$FROM"
sleep 0.3
DESC="the window is no longer on screen"; check bash -c "! xwininfo -id ${WIN:-0} | grep -q IsViewable"
# The window manager clears the state of a withdrawn window, so keeping the window out of
# the taskbar after "Open" below needs the state written again on that show.
DESC="the window manager dropped the taskbar state of the hidden window"
check bash -c "! xprop -id ${WIN:-0} _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR"

# 5. A left click opens the menu (LeftPopup), with the events in their order.
sleep 0.3
"$RUNNER" --toplevels >"$OUT/.before"
FROM=$(lines)
xdotool mousemove "$CX" "$CY" click 1
DESC="a left click opens the menu"; check wait_line 'menu_shown' 10 "$FROM"
DESC="left click: OnMouseDown, the menu, OnClick, OnMouseUp"
check in_order "$FROM" 'down left' 'menu_shown' 'click' 'up left'
wait_line 'menu_item Exit' 10 "$FROM"
sleep 0.3
snap menu-left
read -r MX MY MW MH <<<"$(new_window || echo 0 0 0 0)"
DESC="the menu is on screen at the pointer ($MX,$MY ${MW}x$MH)"
check test "$MW" -gt 40 -a "$MH" -gt 30 -a "$MX" -le "$CX" -a $((MX + MW)) -ge $((CX - 2))
DESC="the menu is drawn"
check test "$MW" -gt 0 -a "$(mean_brightness "$OUT/menu-left.png" "$MX" "$MY" "$MW" "$MH" 2>/dev/null || echo 0)" -gt 50
xdotool key Escape
DESC="Escape closes the menu"; check wait_line 'menu_hidden' 10 "$FROM"

# 6. A right click opens the menu; "Open" brings the window back.
sleep 0.5
"$RUNNER" --toplevels >"$OUT/.before"
FROM=$(lines)
xdotool mousemove "$CX" "$CY" click 3
DESC="a right click opens the menu"; check wait_line 'menu_shown' 10 "$FROM"
DESC="right click: OnMouseDown, the menu, OnMouseUp"
check in_order "$FROM" 'down right' 'menu_shown' 'up right'
DESC="no OnClick for the right button"; check bash -c "! tail -n +$((FROM + 1)) '$LOG' | grep -q '^PROBE click'"
wait_line 'menu_item Open' 10 "$FROM"
sleep 0.3
snap menu-right
read -r MX MY MW MH <<<"$(new_window || echo 0 0 0 0)"
DESC="the menu is on screen ($MX,$MY ${MW}x$MH)"; check test "$MW" -gt 40 -a "$MH" -gt 30
read -r _ _ _ OX OY OW OH <<<"$(field 'menu_item Open' "$FROM")"
xdotool mousemove $((${OX:-0} + ${OW:-0} / 2)) $((${OY:-0} + ${OH:-0} / 2)) click 1
DESC="\"Open\" runs ShowApplication"; check wait_line 'action=open visible=1' 10 "$FROM"
for _ in $(seq 50); do viewable "${WIN:-0}" && break; sleep 0.1; done
DESC="the window is back on screen"; check viewable "${WIN:-0}"
DESC="and out of the taskbar again"; check skips_taskbar "${WIN:-0}"
sleep 0.3
snap reopened

# 7. "Exit" ends the probe.
sleep 0.3
FROM=$(lines)
xdotool mousemove "$CX" "$CY" click 3
wait_line 'menu_item Exit' 10 "$FROM"
read -r _ _ _ EX EY EW EH <<<"$(field 'menu_item Exit' "$FROM")"
xdotool mousemove $((${EX:-0} + ${EW:-0} / 2)) $((${EY:-0} + ${EH:-0} / 2)) click 1
DESC="\"Exit\" is chosen"; check wait_line 'action=exit' 10 "$FROM"
expect_probe_end Exit
summary "tray probe"
