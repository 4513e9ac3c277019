#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a client of a private Wayland compositor: Weston (desktop shell, pixman
# renderer, its debug protocols on for the screenshots and the scene graph) with its X11
# backend, inside run_under_xvfb.sh. The X server is only Weston's screen and input device:
# the pointer and keyboard that xdotool drives there reach Weston's seat, and Weston hands
# them to its clients as a user's input. (Weston 10's headless backend has no seat at all,
# so nothing could click or type.) Stops Weston, by PID, when the command ends, and removes
# its runtime folder.
#
#   run_in_weston.sh [--size WxH] -- COMMAND [ARGS...]
#
# Weston's output is WxH, by default the X screen less a strip of 32 pixels at its bottom.
# Weston's X11 backend turns the X pointer's moves into relative moves and takes the
# pointer's place only when it enters Weston's window, so a pointer that was already inside
# can be off by any amount. In the strip the pointer is outside: moved from there, it
# enters the window anew, where it is put (E2E_POINTER_PARK is such a point).
#
# COMMAND gets WAYLAND_DISPLAY, a private XDG_RUNTIME_DIR (mode 0700), QT_QPA_PLATFORM=wayland,
# E2E_OUTPUT_SIZE (WxH), E2E_INPUT_DISPLAY (the X server whose input reaches Weston, for xdotool), E2E_POINTER_PARK
# ("X Y" on that X server, outside Weston's window), E2E_RUNNER (this
# script) and E2E_XVFB_RUNNER (run_under_xvfb.sh, for its D-Bus helpers), and no DISPLAY: a
# Qt program cannot fall back to X11. Helper modes:
#   run_in_weston.sh --snap FILE.png       the compositor's output as PNG, now
#   run_in_weston.sh --windows TITLE       the top-level windows of that title that the
#                                          compositor shows, one "X Y W H CX CY CW CH" a
#                                          line: the window with its decorations, then its
#                                          opaque content (the client area; 0 0 0 0 while
#                                          the client has not told it)
#
# Exit status: COMMAND's own; 69 when Weston did not come up; 2 on a usage error.
set -euo pipefail

SELF=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")

say() { echo "run_in_weston: $*" >&2; }
usage() { say "$*"; exit 2; }

# ------------------------------------------------------------------ helpers ---

# The compositor's scene graph: its layers and the views in them, with their places.
scene_graph() { weston-debug scene-graph; }

snap() {
    local dir
    dir=$(mktemp -d)
    # weston-screenshooter writes wayland-screenshot-DATE.png into its current folder.
    (cd "$dir" && weston-screenshooter) && mv "$dir"/wayland-screenshot-*.png "$1"
    rm -rf "$dir"
    [ -s "$1" ]
}

windows() {
    scene_graph | awk -v want="top-level window '$1' of " '
        /^\tView [0-9]+ \(role xdg_toplevel,/ { mine = index($0, want) > 0; next }
        /^\tView / { mine = 0 }
        mine && /^\t\tposition:/ { gsub(/->|[^0-9-]+/, " "); split($0, p, " ") }
        mine && /^\t\t\[opaque:/ {
            gsub(/->|[^0-9-]+/, " "); split($0, o, " ")
            print p[1], p[2], p[3] - p[1], p[4] - p[2], o[1], o[2], o[3] - o[1], o[4] - o[2]
            mine = 0
        }
        mine && /^\t\t\[not opaque\]/ { print p[1], p[2], p[3] - p[1], p[4] - p[2], 0, 0, 0, 0; mine = 0 }'
}

case "${1:-}" in
--snap) [ $# -eq 2 ] || usage "--snap FILE"; snap "$2"; exit ;;
--windows) [ $# -eq 2 ] || usage "--windows TITLE"; windows "$2"; exit ;;
esac

# ------------------------------------------------------------------ options ---

SIZE=''
while [ $# -gt 0 ]; do
    case "$1" in
    --size) SIZE=${2:?}; shift 2 ;;
    --) shift; break ;;
    *) usage "unknown option $1 (put -- before the command)" ;;
    esac
done
[ $# -gt 0 ] || usage "no command given"
[ -n "${DISPLAY:-}" ] || usage "no X server: run me under run_under_xvfb.sh"
SCREEN=$(xdpyinfo | awk '/dimensions:/ && !s {s = $2} END {print s}')
[ -n "$SIZE" ] || SIZE=${SCREEN%x*}x$((${SCREEN#*x} - 32))
[[ $SIZE =~ ^[0-9]+x[0-9]+$ ]] || usage "--size WxH"
[ "${SIZE#*x}" -lt "${SCREEN#*x}" ] || usage "the output must leave a strip of the X screen ($SCREEN) below it"

# ------------------------------------------------------------------- Weston ---

RUNTIME=$(mktemp -d "${TMPDIR:-/tmp}/selvane-weston.XXXXXX")
chmod 700 "$RUNTIME"
WESTON_PID=
# shellcheck disable=SC2317  # the exit trap
cleanup() {
    local rc=$?
    trap - EXIT INT TERM
    if [ -n "$WESTON_PID" ]; then
        kill -TERM "$WESTON_PID" 2>/dev/null || true
        for _ in $(seq 30); do
            kill -0 "$WESTON_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$WESTON_PID" 2>/dev/null || true
        wait "$WESTON_PID" 2>/dev/null || true
    fi
    rm -rf "$RUNTIME"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A plain background of one colour, no panel, no screen lock and no animations, so that
# screenshots show only the windows and a window is where it lands at once.
cat >"$RUNTIME/weston.ini" <<'EOF'
[core]
idle-time=0

[shell]
background-color=0xff204060
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
EOF

export XDG_RUNTIME_DIR=$RUNTIME WAYLAND_DISPLAY=wayland-selvane
weston --backend=x11-backend.so --use-pixman --debug --socket="$WAYLAND_DISPLAY" \
    --width="${SIZE%x*}" --height="${SIZE#*x}" --config="$RUNTIME/weston.ini" \
    --log="$RUNTIME/weston.log" >/dev/null 2>&1 </dev/null &
WESTON_PID=$!

# Ready once the desktop shell has drawn its background.
ready=0
for _ in $(seq 100); do
    if scene_graph 2>/dev/null | grep -q 'background for output'; then ready=1; break; fi
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.1
done
if [ "$ready" != 1 ]; then
    say "Weston did not come up; its log:"
    cat "$RUNTIME/weston.log" >&2 2>/dev/null || true
    exit 69
fi

# ------------------------------------------------------------------ command ---

export E2E_OUTPUT_SIZE=$SIZE E2E_INPUT_DISPLAY=$DISPLAY E2E_POINTER_PARK="0 $((${SCREEN#*x} - 1))" \
    E2E_XVFB_RUNNER=${E2E_RUNNER:-} E2E_RUNNER=$SELF QT_QPA_PLATFORM=wayland
set +e
env -u DISPLAY "$@"
status=$?
set -e
exit $status
