#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# reminder_check.sh PROGRAM OUTDIR — runs inside run_under_xvfb.sh with xfce4-panel (the
# StatusNotifierItem host) and starts Debian's notification server dunst. PROGRAM is the
# program built with its clock taken from SELVANE_TEST_CLOCK (selvane_fixed_clock). At
# Stockholm (+1) with a reminder of the full moon on the day before at 21:00, the clock
# started just before 21:00 on 23 December 2026: the reminder reaches dunst with its text,
# once; a restart after it was sent (the reminder still due, its instant ahead) does not
# send it again. The tray tip's text is read over D-Bus at the same clock. The screenshots
# of the tip and of the reminder stay in OUTDIR. Ends with "N passed, N failed".
set -uo pipefail
PROGRAM=${1:?usage: reminder_check.sh PROGRAM OUTDIR}
OUT=${2:?usage: reminder_check.sh PROGRAM OUTDIR}
PROGRAM=$(readlink -f "$PROGRAM")
# shellcheck source-path=SCRIPTDIR source=selvane_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/selvane_lib.sh"
PYTHON=/usr/bin/python3
work=$(mktemp -d)
PID='' DUNST=''
cleanup() {
    if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then kill "$PID"; wait "$PID"; fi
    if [ -n "$DUNST" ] && kill -0 "$DUNST" 2>/dev/null; then kill "$DUNST"; wait "$DUNST"; fi
    rm -rf "$work"
}
trap cleanup EXIT
folder=$work/user
mkdir -p "$folder"

# 59°N.33 18°E.05, zone +1 without summer time; the reminder of the full moon, whose instant
# is 24 December 2026 02:28 at +1, on the day before at 21:00.
printf '30\r\n199\r\n1\r\n13\r\n0\r\n0\r\n0\r\n33\r\n05\r\n0\r\n0\r\n0\r\n' >"$folder/svpref.ini"
printf '[Reminders]\nPhases=full\nLead=daybefore\nDayBeforeTime=21:00\n' >"$folder/selvane.conf"
expected_body='Full moon tomorrow: Thursday 24 December, 02:28'

cat >"$work/dunstrc" <<'RC'
[global]
    font = DejaVu Sans 11
    width = 380
    origin = top-right
    offset = 10x40
    frame_width = 2
    frame_color = "#8f8f8f"
[urgency_low]
    timeout = 8
[urgency_normal]
    background = "#1e2a3a"
    foreground = "#ffffff"
    timeout = 8
[urgency_critical]
    timeout = 8
RC
dunst -config "$work/dunstrc" >"$OUT/dunst.log" 2>&1 &
DUNST=$!
serving() { dunstctl is-paused >/dev/null 2>&1; }
expect "dunst serves the notifications" until_true 10 serving

# The notifications dunst has shown (displayed or in its history) with this body.
shown_count() {
    dunstctl history | "$PYTHON" -c '
import json, sys
history = json.load(sys.stdin)["data"][0]
print(sum(1 for n in history if n["body"]["data"] == sys.argv[1]))' "$expected_body"
}
summaries() {
    dunstctl history | "$PYTHON" -c '
import json, sys
for n in json.load(sys.stdin)["data"][0]:
    print(n["appname"]["data"], "|", n["summary"]["data"], "|", n["body"]["data"])'
}
displayed() { [ "$(dunstctl count displayed)" -ge 1 ]; }
in_history() { [ "$(dunstctl count history)" -ge "$1" ]; }

xdotool mousemove 0 0
(cd "$folder" && SELVANE_TEST_CLOCK=2026-12-23T20:59:40 exec "$PROGRAM") >>"$OUT/program.log" 2>&1 &
PID=$!
find_window 30
expect "the window shows" test -n "$WIN"
icon=$(tray_icon 10)
expect "the icon is in the notification area ($icon)" test -n "$icon"

# The tip at 20:59 on 23 December 2026 at Stockholm: the phase and lit percent of the day,
# the full moon's instant, and the Moon up until its set the next morning.
# The tip is made at the start-up tick, about a second after the window shows.
tip_made() { tip=$(sni_item_property ToolTip) && ! grep -q 'string "Selvane"$' <<<"$tip"; }
tip=''
expect "the tip is made" until_true 10 tip_made
echo "$tip" >"$OUT/sni-tooltip.log"
expect "the tip names the phase and the lit percent" \
    grep -Eqx '[[:space:]]*string "Selvane — waxing gibbous, 9[0-9] %' <<<"$tip"
expect "the tip names the full moon tomorrow" \
    grep -qx 'Full moon tomorrow: Thu 24 Dec, 02:28' <<<"$tip"
expect "the tip says the Moon is up, with its set the next morning (the 24th's 09:48)" \
    grep -qx 'Moon up, sets 09:48"' <<<"$tip"
if [ -n "$icon" ]; then
    read -r IX IY IW IH <<<"$icon"
    xdotool mousemove $((IX + IW / 2)) $((IY + IH / 2))
    sleep 2.5
    snap tray-tip
    xdotool mousemove 0 0
fi

expect "the reminder is shown at 21:00" until_true 40 displayed
sleep 0.7
snap reminder
expect "and goes to dunst's history" until_true 15 in_history 1
summaries >"$OUT/history.log"
expect "its text is \"$expected_body\" ($(cat "$OUT/history.log"))" test "$(shown_count)" = 1
expect "it comes from Selvane" grep -q '^Selvane | Selvane | ' "$OUT/history.log"
# The check timer wakes at least once a minute: after more than a minute it has not come
# again.
sleep 65
expect "it comes once" test "$(shown_count)" = 1

click 740 24 # EXIT
expect_end "EXIT"
expect "selvane.conf keeps the instant sent ($(grep LastInstant "$folder/selvane.conf"))" \
    grep -q 'LastInstant=2026-12-24T01:28:13.[0-9]*Z' "$folder/selvane.conf"

# A restart after 21:00: the reminder would be due, but it was sent.
(cd "$folder" && SELVANE_TEST_CLOCK=2026-12-23T21:05:00 exec "$PROGRAM") >>"$OUT/program.log" 2>&1 &
PID=$!
find_window 30
expect "the restarted window shows" test -n "$WIN"
sleep 10
expect "a restart does not send it again" test "$(shown_count)" = 1
expect "nothing else is shown" test "$(dunstctl count displayed)" = 0
click 740 24 # EXIT
expect_end "EXIT after the restart"

summary "reminders"
