#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a private headless desktop: an X server (Xvfb) with its own xauth
# cookie, a private D-Bus session bus, a window manager when asked for (such as
# "openbox --sm-disable") and, unless told otherwise, a notification-area host: trayer
# (XEmbed: the icon is the program's own window) or xfce4-panel (its notification area is
# also a StatusNotifierWatcher and host, so Qt registers the icon as a StatusNotifierItem
# over D-Bus and the panel draws it and its menu).
# Stops everything it started, by PID, when the command ends, on a timeout and on
# SIGINT/SIGTERM.
#
#   run_under_xvfb.sh [--tray trayer|xfce4-panel|none] [--wm COMMAND] [--screen WxHxD]
#                     [--timeout SEC] [--logs DIR] -- COMMAND [ARGS...]
#
# COMMAND gets DISPLAY, XAUTHORITY, DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR,
# QT_QPA_PLATFORM=xcb, E2E_TRAY and E2E_RUNNER (this script), whose helper modes it can use:
#   run_under_xvfb.sh --snap FILE.png        the whole screen as PNG, now
#   run_under_xvfb.sh --tray-icon INSTANCE   "X Y W H" of the notification-area icon of the
#                                            program whose WM_CLASS instance is INSTANCE
#   run_under_xvfb.sh --toplevels            ids of the mapped top-level windows
#   run_under_xvfb.sh --geometry WINDOW      "X Y W H" of a window
#   run_under_xvfb.sh --sni-items            the StatusNotifierItems registered with the
#                                            watcher, one "SERVICE/PATH" a line
#
# Exit status: COMMAND's own; 124 when it ran past --timeout; 69 when the X server or the
# tray host did not come up; 2 on a usage error.
set -euo pipefail

SELF=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")

say() { echo "run_under_xvfb: $*" >&2; }
usage() { say "$*"; exit 2; }

# ------------------------------------------------------------------ helpers ---

snap() { import -window root "$1"; }

geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
        END {print x, y, w, h}'
}

parent_of() { xwininfo -children -id "$1" | awk '/Parent window id:/ {print $4}'; }
root_id() { xwininfo -root | awk '/Window id:/ {print $4; exit}'; }

toplevels() {
    local id
    for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id"
    done | sort
}

# The host embeds the program's own icon window (XEmbed): it has the program's WM_CLASS
# and a parent other than the root, and no window manager manages it (no WM_STATE), unlike
# the program's windows that a window manager has framed.
managed() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state'; }
tray_icon() {
    local root id x y w h
    root=$(root_id)
    if [ "${E2E_TRAY:-}" = xfce4-panel ] && [ -n "$(sni_items)" ]; then
        # A StatusNotifierItem has no window of its own: the panel draws it in its systray
        # plugin (a wrapper-2.0 window embedded in the panel), one panel-high square from
        # the left end, the only item there.
        for id in $(xdotool search --classname '^wrapper-2\.0$' 2>/dev/null); do
            id=$(printf '0x%x' "$id")
            [ "$(parent_of "$id")" = "$root" ] && continue
            read -r x y w h <<<"$(geometry "$id")"
            if [ "$w" -gt 1 ]; then echo "$x $y $h $h"; return 0; fi
        done
        return 1
    fi
    for id in $(xdotool search --classname "^$1\$" 2>/dev/null); do
        id=$(printf '0x%x' "$id")
        [ "$(parent_of "$id")" = "$root" ] && continue
        managed "$id" && continue
        read -r x y w h <<<"$(geometry "$id")"
        if [ "$w" -gt 1 ] && [ "$h" -gt 1 ]; then echo "$x $y $w $h"; return 0; fi
    done
    return 1
}

# shellcheck disable=SC2317  # called by tray_icon and tray_ready
sni_property() {  # PROPERTY of the watcher, as dbus-send prints it
    dbus-send --session --print-reply=literal --dest=org.kde.StatusNotifierWatcher \
        /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
        string:org.kde.StatusNotifierWatcher "string:$1" 2>/dev/null
}
# shellcheck disable=SC2317
sni_items() { sni_property RegisteredStatusNotifierItems | grep -oE '[^[:space:]]+/[^[:space:]]*' || true; }

# Owner of an X selection, 0x0 when none; through libX11, which every X client has.
# shellcheck disable=SC2317  # called by tray_ready, through wait_for
selection_owner() {
    python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetSelectionOwner.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(1)
print(hex(x.XGetSelectionOwner(d, x.XInternAtom(d, sys.argv[1].encode(), 0))))
x.XCloseDisplay(d)
PY
}

case "${1:-}" in
--snap) [ $# -eq 2 ] || usage "--snap FILE"; snap "$2"; exit ;;
--tray-icon) [ $# -eq 2 ] || usage "--tray-icon INSTANCE"; tray_icon "$2"; exit ;;
--toplevels) toplevels; exit ;;
--geometry) [ $# -eq 2 ] || usage "--geometry WINDOW"; geometry "$2"; exit ;;
--sni-items) sni_items; exit ;;
esac

# ------------------------------------------------------------------ options ---

TRAY=trayer WM='' SCREEN=1024x768x24 TIMEOUT=120 LOGS=''
while [ $# -gt 0 ]; do
    case "$1" in
    --tray) TRAY=${2:?}; shift 2 ;;
    --wm) WM=${2:?}; shift 2 ;;
    --screen) SCREEN=${2:?}; shift 2 ;;
    --timeout) TIMEOUT=${2:?}; shift 2 ;;
    --logs) LOGS=${2:?}; shift 2 ;;
    --) shift; break ;;
    *) usage "unknown option $1 (put -- before the command)" ;;
    esac
done
[ $# -gt 0 ] || usage "no command given"
case "$TRAY" in trayer | xfce4-panel | none) ;; *) usage "unknown tray host $TRAY" ;; esac
[[ $SCREEN =~ ^[0-9]+x[0-9]+x[0-9]+$ ]] || usage "--screen WxHxD"
[[ $TIMEOUT =~ ^[0-9]+$ ]] || usage "--timeout SECONDS"

# --------------------------------------------------------- process control ---

WORK=$(mktemp -d "${TMPDIR:-/tmp}/selvane-e2e.XXXXXX")
LOGDIR=${LOGS:-$WORK/logs}
mkdir -p "$LOGDIR" "$WORK/run" "$WORK/config"
chmod 700 "$WORK/run"
# Every process started here carries this token in its environment, so that helpers which
# leave their parent (bus-activated services, forks) are found and stopped by PID too.
TOKEN=selvane-e2e-$$-$(od -An -N6 -tx1 /dev/urandom | tr -d ' \n')
PIDS=()
CMD_PID=

start_bg() {
    local name=$1; shift
    SELVANE_E2E_TOKEN=$TOKEN setsid "$@" >"$LOGDIR/$name.log" 2>&1 </dev/null &
    LAST_PID=$!
    PIDS+=("$LAST_PID")
}

alive() { kill -0 "$1" 2>/dev/null && [ "$(ps -o stat= -p "$1" 2>/dev/null | cut -c1)" != Z ]; }

# shellcheck disable=SC2317  # called by cleanup, the exit trap
token_pids() {
    grep -lzxF "SELVANE_E2E_TOKEN=$TOKEN" /proc/[0-9]*/environ 2>/dev/null |
        sed 's|^/proc/||; s|/environ$||' | grep -vx "$$" || true
}

# SIGTERM, up to 3 s of grace, then SIGKILL.
stop_pids() {
    local pid i any
    [ $# -gt 0 ] || return 0
    for pid in "$@"; do kill -TERM "$pid" 2>/dev/null || true; done
    for i in $(seq 30); do
        any=0
        for pid in "$@"; do alive "$pid" && any=1; done
        [ $any = 0 ] && return 0
        sleep 0.1
    done
    for pid in "$@"; do
        if alive "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
    done
}

# shellcheck disable=SC2317  # the exit trap
cleanup() {
    local rc=$? i
    trap - EXIT INT TERM
    [ -n "$CMD_PID" ] && stop_pids "$CMD_PID"
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do stop_pids "${PIDS[i]}"; done
    # shellcheck disable=SC2046
    stop_pids $(token_pids)
    wait 2>/dev/null || true
    rm -rf "$WORK"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

wait_for() {
    local secs=$1 what=$2 i; shift 2
    for ((i = 0; i < secs * 10; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    say "no $what after ${secs}s (logs: $LOGDIR)"
    return 1
}

# ----------------------------------------------------------------- X server ---

export XAUTHORITY=$WORK/xauth
COOKIE=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
DISP=
for n in $(seq 99 199); do
    { [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; } && continue
    : >"$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add ":$n" MIT-MAGIC-COOKIE-1 "$COOKIE"
    start_bg xvfb Xvfb ":$n" -screen 0 "$SCREEN" -auth "$XAUTHORITY" -nolisten tcp -noreset
    XVFB_PID=$LAST_PID
    for i in $(seq 100); do
        if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then DISP=":$n"; break; fi
        alive "$XVFB_PID" || break
        sleep 0.1
    done
    [ -n "$DISP" ] && break
    stop_pids "$XVFB_PID"  # the display was taken meanwhile: try the next one
done
[ -n "$DISP" ] || { say "Xvfb did not start (log: $LOGDIR/xvfb.log)"; exit 69; }
export DISPLAY=$DISP

# ------------------------------------------------------- bus, WM, tray host ---

# A private bus, always: without one, libdbus would start a session bus for the display
# that outlives the run.
export XDG_RUNTIME_DIR=$WORK/run
export DBUS_SESSION_BUS_ADDRESS=unix:path=$WORK/run/bus
start_bg dbus env XDG_CONFIG_HOME="$WORK/config" NO_AT_BRIDGE=1 \
    dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS"
wait_for 10 "session bus" dbus-send --session --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.GetId || exit 69

if [ -n "$WM" ]; then
    # Its configuration, cache and session files stay in the work folder.
    # shellcheck disable=SC2086
    start_bg wm env HOME="$WORK" XDG_CONFIG_HOME="$WORK/config" XDG_CACHE_HOME="$WORK/cache" \
        XDG_DATA_HOME="$WORK/data" NO_AT_BRIDGE=1 $WM
    wait_for 10 "window manager" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        exit 69
fi

# shellcheck disable=SC2317  # called through wait_for
tray_ready() { [ "$(selection_owner _NET_SYSTEM_TRAY_S0)" != 0x0 ]; }
# shellcheck disable=SC2317  # called through wait_for
sni_host_ready() { tray_ready && sni_property IsStatusNotifierHostRegistered | grep -q 'boolean true'; }
if [ "$TRAY" = trayer ]; then
    start_bg tray env HOME="$WORK" XDG_CONFIG_HOME="$WORK/config" NO_AT_BRIDGE=1 \
        trayer --edge bottom --align right --widthtype request --height 24 \
        --SetDockType true --SetPartialStrut true --transparent false
    wait_for 20 "notification area (trayer)" tray_ready || exit 69
elif [ "$TRAY" = xfce4-panel ]; then
    # One panel along the bottom holding only the notification area, in the panel's xfconf
    # channel. xfconfd, which reads it, is started by the bus, which already has this
    # XDG_CONFIG_HOME; without a window manager the panel is told not to wait for one.
    mkdir -p "$WORK/config/xfce4/xfconf/xfce-perchannel-xml"
    cat >"$WORK/config/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=8;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="26"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
EOF
    start_bg tray env HOME="$WORK" XDG_CONFIG_HOME="$WORK/config" XDG_CACHE_HOME="$WORK/cache" \
        XDG_DATA_HOME="$WORK/data" NO_AT_BRIDGE=1 xfce4-panel --disable-wm-check
    wait_for 30 "notification area (xfce4-panel)" sni_host_ready || exit 69
fi

# ------------------------------------------------------------------ command ---

# Qt programs use this X server, whatever platform the caller's tests use.
export E2E_TRAY=$TRAY E2E_RUNNER=$SELF QT_QPA_PLATFORM=xcb
# In a sanitizer build: libxkbcommon-x11 reads the X server's keymap with strndup from a
# buffer that is not zero-terminated, which strict string checks report although strndup
# stops at its length. Everything else stays as the caller set it.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi
SELVANE_E2E_TOKEN=$TOKEN "$@" &
CMD_PID=$!
DEADLINE=$((SECONDS + TIMEOUT))
while alive "$CMD_PID"; do
    if [ $SECONDS -ge $DEADLINE ]; then
        say "command still running after ${TIMEOUT}s: stopping it"
        stop_pids "$CMD_PID"
        CMD_PID=
        exit 124
    fi
    sleep 0.1
done
set +e
wait "$CMD_PID"
status=$?
set -e
CMD_PID=
exit $status
