# SPDX-License-Identifier: GPL-3.0-or-later
# wine_session.sh — sourced by the checks of the Windows program under Wine. Starts a
# private session: an X server (Xvfb, picking its own display with -displayfd, with a
# cookie of its own) and a fresh Wine prefix with its wineserver kept up between programs;
# `session_end` stops all of it, by PID and with `wineserver -k` on that prefix.
#
# Before sourcing, set WORK (an empty folder of the caller's). Gives DISPLAY, XAUTHORITY,
# WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES; wine_path UNIX-PATH (the same path for Windows
# programs); snap FILE.png; geometry WINDOW ("X Y W H"); toplevels; viewable WINDOW.
# shellcheck shell=bash

SESSION_PIDS=()

session_end() {
    local pid
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        wineserver -k >/dev/null 2>&1 || true
        wineserver -w >/dev/null 2>&1 || true
    fi
    for pid in "${SESSION_PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
    for _ in $(seq 30); do
        local any=0
        for pid in "${SESSION_PIDS[@]}"; do kill -0 "$pid" 2>/dev/null && any=1; done
        [ $any = 0 ] && break
        sleep 0.1
    done
    for pid in "${SESSION_PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    SESSION_PIDS=()
}

# session_start: the X server and the prefix; fails with a message when either does not
# come up.
session_start() {
    local display
    # A cookie valid for any display number (family "wild", empty address and number): the
    # server reads it at start, before the number it picks is known.
    export XAUTHORITY=$WORK/xauth
    {
        printf '\377\377\000\000\000\000\000\022MIT-MAGIC-COOKIE-1\000\020'
        head -c 16 /dev/urandom
    } >"$XAUTHORITY"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -auth "$XAUTHORITY" -nolisten tcp -noreset \
        3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 </dev/null &
    SESSION_PIDS+=($!)
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    [ -s "$WORK/display" ] || {
        echo "wine_session: Xvfb did not start (see $WORK/xvfb.log)" >&2
        return 1
    }
    display=$(head -1 "$WORK/display")
    export DISPLAY=":$display"
    xdpyinfo >/dev/null 2>&1 || {
        echo "wine_session: cannot reach the X server $DISPLAY" >&2
        return 1
    }

    # Wine keeps its prefix and its own files (the desktop's folders) in the work folder;
    # no Mono or Gecko installer is offered; quiet.
    export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_DATA_HOME=$WORK/home/.local/share
    export XDG_CACHE_HOME=$WORK/home/.cache
    mkdir -p "$HOME"
    export WINEPREFIX=$WORK/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
    # The server stays up between programs (10 minutes without any), which saves its start
    # for every program; session_end stops it.
    mkdir -p "$WINEPREFIX"
    wineserver -p 600
    wine wineboot -i >"$WORK/wineboot.log" 2>&1 || {
        echo "wine_session: wineboot failed (see $WORK/wineboot.log)" >&2
        return 1
    }
}

wine_path() { winepath -w "$1" 2>/dev/null; }
snap() { import -window root "$1"; }
geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
        END {print x, y, w, h}'
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
toplevels() {
    local id
    for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        if viewable "$id"; then echo "$id"; fi
    done | sort
}
