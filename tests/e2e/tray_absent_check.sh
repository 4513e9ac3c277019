#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tray_absent_check.sh PROBE OUTDIR — runs inside run_under_xvfb.sh with a window manager
# and no notification area. Without an icon to come back through, hiding the window must
# leave it reachable: HideApplication minimizes it and keeps its taskbar entry, a taskbar's
# activation brings it back, and so does ShowApplication. Leaves screenshots in OUTDIR.
# Ends with "N passed, N failed"; the exit status is 0 only when nothing failed.
set -uo pipefail
PROBE=${1:?usage: tray_absent_check.sh PROBE OUTDIR}
OUT=${2:?usage: tray_absent_check.sh PROBE OUTDIR}
# shellcheck source-path=SCRIPTDIR source=probe_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/probe_lib.sh"

wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state:/ {print $3}'; }
iconic() { [ "$(wm_state "$1")" = Iconic ] && net_wm_state_has "$1" _NET_WM_STATE_HIDDEN; }
shown_normal() {
    viewable "$1" && [ "$(wm_state "$1")" = Normal ] && ! net_wm_state_has "$1" _NET_WM_STATE_HIDDEN
}
snap() { "$RUNNER" --snap "$OUT/$1.png"; }

start_probe

# 1. Start-up without a notification area: the window keeps its taskbar entry although
#    the probe asks for StartMinimized.
DESC="the probe finds no notification area"
check wait_line 'ready tray_available=0' 30 0
WIN=
for _ in $(seq 100); do WIN=$(probe_window) && break; sleep 0.1; done
DESC="the window is shown"; check test -n "$WIN"
WIN=${WIN:-0}
DESC="the window manager manages it"; check until_true 5 shown_normal "$WIN"
DESC="it keeps its taskbar entry"; check not skips_taskbar "$WIN"

# 2. HideApplication minimizes instead of hiding, and the entry stays.
hide_and_check() {
    local from
    from=$(lines)
    echo hide >&3
    DESC="$1: HideApplication leaves the window minimized, not hidden"
    check wait_line 'hidden visible=1 minimized=1' 10 "$from"
    DESC="$1: the window manager iconified it (WM_STATE Iconic, _NET_WM_STATE_HIDDEN)"
    check until_true 5 iconic "$WIN"
    DESC="$1: it is off the screen"; check until_true 5 not viewable "$WIN"
    DESC="$1: it stays in the taskbar (no _NET_WM_STATE_SKIP_TASKBAR)"
    check not skips_taskbar "$WIN"
}
hide_and_check "first hide"
snap minimized

# 3. ShowApplication brings it back.
FROM=$(lines)
echo show >&3
DESC="ShowApplication reports it shown and not minimized"
check wait_line 'shown visible=1 minimized=0' 10 "$FROM"
DESC="the window is back on screen in its normal state"; check until_true 5 shown_normal "$WIN"
snap restored

# 4. Hidden again, a taskbar brings it back as the user would: it asks the window manager
#    to activate the window.
hide_and_check "second hide"
xdotool windowactivate "$WIN" 2>/dev/null
DESC="a taskbar's activation brings the window back"; check until_true 5 shown_normal "$WIN"
DESC="still in the taskbar"
check not skips_taskbar "$WIN"

echo exit >&3
expect_probe_end '"exit"'
summary "tray absent"
